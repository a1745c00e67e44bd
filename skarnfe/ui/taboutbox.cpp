/*
 * Builds the about box from its form, fixed at the form's size.
 */
#include "ui/taboutbox.h"

#include "ui_aboutbox.h"

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TAboutBox>()) {
    ui->setupUi(this);
    setFixedSize(size());
}

TAboutBox::~TAboutBox() = default;
