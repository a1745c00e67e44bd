/*
 * Tests the about box through its form: the link label's tooltip and cursor, a width that fits the
 * logo, a frameless window, and the splash mode that hides OK. The second test empties PATH so no
 * page opener can be found, and it expects exactly one critical box from the ScriptedPrompter.
 */
#include "ui/frmabout.h"

#include "support/desktopopener.h"
#include "support/scriptedprompter.h"

#include "ui_frmabout.h"

#include <gtest/gtest.h>

TEST(AboutBoxTest, LinkNamesItsPageAndTheSplashHasNoOkButton) {
    ScriptedPrompter prompter;
    frmAbout about(prompter);
    Ui::frmAbout* ui = about.form();
    EXPECT_EQ(ui->lblWebSite->toolTip(), "Go to " + ui->lblWebSite->text());
    EXPECT_EQ(ui->lblWebSite->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(about.width(), ui->imgLogo->pixmap().width());
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::FramelessWindowHint));
    about.ShowAsSplash();
    EXPECT_TRUE(about.isVisible());
    EXPECT_TRUE(ui->cmdOK->isHidden());
}

// Without a program that opens web pages the link reports that it could not open the page.
TEST(AboutBoxTest, ALinkThatCannotBeOpenedIsReported) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << NoDesktopOpener;
#endif
    const QByteArray path = qgetenv("PATH");
    // PATH is put back straight after the click, before any assertion could end the test early.
    qputenv("PATH", "/nonexistent");
    ScriptedPrompter prompter;
    prompter.answer(Prompter::Answer::Ok);
    frmAbout about(prompter);
    about.lblWebSite_Click();
    qputenv("PATH", path);
    ASSERT_EQ(prompter.calls().size(), 1);
    EXPECT_EQ(prompter.calls()[0].icon, Prompter::Icon::Critical);
    EXPECT_EQ(prompter.calls()[0].title, "Unable To Open Page");
    EXPECT_EQ(prompter.calls()[0].text,
              "Unable to open web page\r\nPlease check that your browser\r\nis correctly "
              "installed.");
}
