#pragma once

#include "launch/programstate.h"
#include "ui/frmmain.h"

#include "support/fakequaketree.h"
#include "support/scriptedprompter.h"
#include "support/settingsstorereset.h"

#include "ui_frmmain.h"

#include <gtest/gtest.h>

#include <memory>

// The launch window started by its real start-up sequence on a temporary Quake 2 tree, with
// a scripted Prompter. A test writes what it needs into `tree` first, then calls start().
// Every test starts from a settings store that holds only "FirstRun" = "0", so the welcome
// window does not open; a test may write more keys before start().
class LaunchWindowFixture : public ::testing::Test {
  protected:
    LaunchWindowFixture() { ResetSettingsStoreForStart(); }
    void start(const QString& commandLine = QString()) {
        program = std::make_unique<ProgramState>(commandLine);
        window = std::make_unique<frmMain>(*program, prompter);
        ASSERT_TRUE(window->Form_Load());
        ui = window->form();
    }
    void TearDown() override {
        if (window && !window->ended())
            window->mnu_End();
    }

    FakeQuakeTree tree;
    ScriptedPrompter prompter;
    std::unique_ptr<ProgramState> program;
    std::unique_ptr<frmMain> window;
    Ui::frmMain* ui = nullptr;
};
