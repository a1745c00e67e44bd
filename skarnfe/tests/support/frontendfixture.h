#pragma once

#include "platform/errordisplay.h"
#include "support/printers.h"
#include "ui/tfrmmain.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class RecordingErrorDisplay : public ErrorDisplay {
  public:
    void ShowException(const QString& message) override { shown.append(message); }
    QStringList shown;
};

// A front-end directory of its own and a fresh Pelm.ini for each test; windows made here record
// their errors and the files they would open instead of starting anything.
class FrontEndTest : public testing::Test {
  protected:
    FrontEndTest();
    ~FrontEndTest() override;

    static QString PelmPath();
    static void WritePelm(const QByteArray& section);
    static QByteArray ReadPelm();
    // The keys of the settings section, each with its value as it stands in the file.
    static QStringList PelmLines();

    // A new main window, as the program creates it.
    std::unique_ptr<TfrmMain> NewWindow();
    // The window's component of that name.
    template <typename T> T* Get(TfrmMain& window, const char* name) {
        T* component = window.findChild<T*>(name);
        EXPECT_TRUE(component) << name;
        return component;
    }

    QTemporaryDir frontEndDirectory;
    RecordingErrorDisplay errors;
    QStringList executed;
};
