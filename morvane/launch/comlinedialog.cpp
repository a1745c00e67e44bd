/*
 * Shows and runs a Quake 2 command line: the constructor builds the line once through buildLine,
 * records whether one came, and shows it; Start passes the edited text to runQuake2_, and Close
 * accepts.
 */
#include "launch/comlinedialog.h"

#include "ui_frmcomline.h"

frmComLine::frmComLine(const ProgramState& state,
                       const std::function<std::optional<QString>()>& buildLine,
                       std::function<void(const QString&)> runQuake2, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::frmComLine>()), state_(state),
      runQuake2_(std::move(runQuake2)) {
    ui_->setupUi(this);
    setFixedSize(sizeHint());
    if (parent != nullptr) {
        setWindowIcon(parent->windowIcon());
    }
    state.DebugLog(QStringLiteral("previewing command line..."));
    const std::optional<QString> line = buildLine();
    lineBuilt_ = line.has_value();
    // With no line the box stays empty; the caller reads lineBuilt() rather than the text to
    // decide.
    ui_->txtComLine->setPlainText(line.value_or(QString()));

    connect(ui_->cmdStart, &QPushButton::clicked, this, [this] {
        state_.DebugLog(QStringLiteral("\tRunning Quake2"));
        runQuake2_(ui_->txtComLine->toPlainText());
    });
    connect(ui_->cmdClose, &QPushButton::clicked, this, [this] {
        state_.DebugLog(QStringLiteral("\tclosing command line window"));
        accept();
    });
}

frmComLine::~frmComLine() = default;
