#pragma once

#include "launch/programstate.h"
#include "ui/frmmain.h"

#include "support/fakequaketree.h"
#include "support/scriptedprompter.h"

#include "ui_frmmain.h"

#include <gtest/gtest.h>

#include <memory>

// The launch window started by its real start-up sequence on a temporary Quake 2 tree, with
// a scripted Prompter. A test writes what it needs into `tree` first, then calls start().
class LaunchWindowFixture : public ::testing::Test {
  protected:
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
