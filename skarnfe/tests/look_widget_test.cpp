#include "support/frontendfixture.h"
#include "ui/taboutbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <cmath>

// The front end's window and about box as a user of a dark desktop has them, Fusion with a
// dark palette: every caption on every page is drawn in full and stands out from its
// background. CTest runs these tests at twice the scale as well.

namespace {

// Why the tests of drawn captions skip on Windows.
[[maybe_unused]] constexpr char NoWindowsFonts[] =
    "Wine has none of the Windows fonts the windows are laid out for; its stand-ins are wider";

// The text a caption shows: "&&" is an ampersand, a single "&" marks the accelerator.
QString Shown(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

bool Fits(const QFontMetrics& metrics, const QString& text, const QRect& space) {
    return metrics.horizontalAdvance(text) <= space.width() && metrics.height() <= space.height();
}

bool LabelFits(const QLabel& label) {
    if (label.text().isEmpty() || label.wordWrap() || Qt::mightBeRichText(label.text()))
        return true;
    const int margin = label.margin() + (label.indent() > 0 ? label.indent() : 0);
    return Fits(label.fontMetrics(), Shown(label.text()),
                label.contentsRect().adjusted(margin, margin, -margin, -margin));
}

bool ButtonFits(const QAbstractButton& button) {
    if (button.text().isEmpty())
        return true;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return Fits(button.fontMetrics(), Shown(button.text()),
                button.style()->subElementRect(contents, &option, &button));
}

bool GroupBoxFits(const QGroupBox& box) {
    if (box.title().isEmpty())
        return true;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    if (box.isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    return box.rect().contains(label) &&
           box.fontMetrics().horizontalAdvance(Shown(box.title())) <= label.width();
}

double Luminance(const QColor& color) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// A caption's text against what lies behind it, as the contrast ratio of the two colours.
bool Readable(const QWidget& widget) {
    const QColor text = widget.palette().color(widget.foregroundRole());
    const QColor back = widget.palette().color(widget.backgroundRole());
    const double lighter = std::max(Luminance(text), Luminance(back));
    const double darker = std::min(Luminance(text), Luminance(back));
    return (lighter + 0.05) / (darker + 0.05) >= 3.0;
}

// The captions under `root`, among the widgets visible as the window stands, that are drawn
// cut (a label, check box, option button, push button or frame title narrower or lower than
// its text) or, when enabled, too faint against their background. Each entry reads "objectName:
// text".
QStringList CaptionFaults(QWidget* root) {
    QStringList faults;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root))
            continue;
        widget->ensurePolished();
        QString text;
        bool fits = true;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            fits = LabelFits(*label);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            text = button->text();
            fits = ButtonFits(*button);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            text = box->title();
            fits = GroupBoxFits(*box);
        }
        if (!fits)
            faults.append(widget->objectName() + ": " + text + " (cut)");
        if (!text.isEmpty() && widget->isEnabled() && !Readable(*widget))
            faults.append(widget->objectName() + ": " + text + " (faint)");
    }
    return faults;
}

// Fusion with a dark palette for the whole application until the guard goes.
class DarkFusionLook {
  public:
    DarkFusionLook()
        : previousStyle_(QApplication::style()->name()), previousPalette_(QApplication::palette()) {

        QApplication::setStyle(QStringLiteral("Fusion"));
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        dark.setColor(QPalette::Base, QColor(0x25, 0x25, 0x25));
        dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
        dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
        dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
        dark.setColor(QPalette::Link, QColor(0x6c, 0xb4, 0xff));
        dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        dark.setColor(QPalette::HighlightedText, Qt::black);
        dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
        dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
        dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
        QApplication::setPalette(dark);
    }
    ~DarkFusionLook() {
        QApplication::setStyle(previousStyle_);
        QApplication::setPalette(previousPalette_);
    }
    DarkFusionLook(const DarkFusionLook&) = delete;
    DarkFusionLook& operator=(const DarkFusionLook&) = delete;

  private:
    QString previousStyle_;
    QPalette previousPalette_;
};

using LookTest = FrontEndTest;

TEST_F(LookTest, EveryCaptionOfEveryPageIsDrawnInFullUnderADarkFusionLook) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoWindowsFonts;
#endif
    DarkFusionLook look;
    auto window = NewWindow();
    window->show();
    auto* pages = Get<QStackedWidget>(*window, "Notebook1");
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        EXPECT_EQ(CaptionFaults(window.get()).join("; ").toStdString(), "")
            << pages->widget(page)->objectName().toStdString();
    }
}

TEST_F(LookTest, AboutBoxIsReadableUnderADarkFusionLook) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoWindowsFonts;
#endif
    DarkFusionLook look;
    TAboutBox about;
    about.show();
    QApplication::processEvents();
    EXPECT_EQ(CaptionFaults(&about).join("; ").toStdString(), "");
}

} // namespace
