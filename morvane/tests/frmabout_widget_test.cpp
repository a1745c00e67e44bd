#include "ui/frmabout.h"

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
