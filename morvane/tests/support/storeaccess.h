#pragma once

#include "support/filesizelimit.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QSettings;

// The settings store of AppTitle as a user or another program finds it outside the launcher:
// on Windows its registry key, elsewhere its INI file. Paths are "Section/Sub/Key".
void RemoveStore();
bool StoreExists();
// Every value of the store, to compare before and after: the file's bytes, or on Windows one
// "path=value" line per value in the order of their paths.
QByteArray StoreContents();
// The value as it is kept, or `absent`.
QString StoreValue(const QString& path, const QString& absent = QStringLiteral("<absent>"));
void RemoveStoreValue(const QString& path);

// Makes every write of the store fail while it lives, the store keeping what it holds: on
// Windows its key is made volatile, under which the registry creates no lasting key (the
// store's sections); elsewhere a file size limit of `bytes` stands in for a full disk.
class StoreWritesFail {
  public:
    explicit StoreWritesFail(qint64 bytes);
    ~StoreWritesFail();
    StoreWritesFail(const StoreWritesFail&) = delete;
    StoreWritesFail& operator=(const StoreWritesFail&) = delete;

  private:
#ifndef Q_OS_WIN
    FileSizeLimit limit_;
#endif
};
