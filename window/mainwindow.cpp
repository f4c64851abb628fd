// SPDX-License-Identifier: MIT
#include "mainwindow.h"

#include "about.h"
#include "accessibility.h"
#include "appicon.h"
#include "chargelabel.h"
#include "clientarea.h"
#include "faultmessage.h"
#include "numberformat.h"
#include "windowbuilder.h"
#include "windowsize.h"

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

std::string_view toView(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    installAccessibility();
    setObjectName(u"Flendrax"_s);
    setWindowIcon(appIcon());

    const WindowControls built = buildWindow(*this);
    m_clientArea = built.clientArea;
    m_charge = built.charge;
    m_options = built.options;
    m_figures = built.figures;
    connect(built.calculate, &QPushButton::clicked, this, &MainWindow::calculate);
    m_afterFirstFrame.setSingleShot(true);
    connect(&m_afterFirstFrame, &QTimer::timeout, this, &MainWindow::finishAfterFirstFrame);
    connect(built.exit, &QPushButton::clicked, this, &QWidget::close);
    connect(built.exitItem, &QAction::triggered, this, &QWidget::close);
    connect(built.aboutItem, &QAction::triggered, this, &MainWindow::about);

    built.exit->setFocus();
    // Sized here rather than on show, where Qt would cap the window at two
    // thirds of a small screen; a screen smaller still gets scroll bars.
    const QSize room = screen()->availableGeometry().size().shrunkBy(assumedFrame);
    resize(fittedWindowSize(sizeHint(), room, m_clientArea->verticalScrollBar()->sizeHint().width()));
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (m_finishing)
        return;
    m_finishing = true;
    // Queued, so that the frame being drawn goes to the screen first.
    m_afterFirstFrame.start(0);
}

// What the first frame does not show comes right after it: the font of the
// boxes, which are empty.
void MainWindow::finishAfterFirstFrame() { setFigureFonts(m_figures); }

void MainWindow::calculate()
{
    // The engine reads views of the texts, exactly as typed; these UTF-8 copies
    // outlive the call.
    std::array<std::array<QByteArray, 3>, 3> texts;
    pricing::ChargeInputs inputs;
    for (std::size_t row = 0; row < texts.size(); ++row) {
        for (std::size_t column = 0; column < texts[row].size(); ++column)
            texts[row][column] = m_figures[row][column]->text().toUtf8();
        inputs.rows[row] = {toView(texts[row][0]), toView(texts[row][1]), toView(texts[row][2])};
    }
    for (std::size_t i = 0; i < inputs.profit.selected.size(); ++i)
        inputs.profit.selected[i] = m_options[i]->isChecked();

    const pricing::NumberFormat format = numberFormat(QLocale());
    const pricing::ChargeOutcome outcome = pricing::computeCharge(inputs, format);
    if (const auto *charge = std::get_if<pricing::Amount>(&outcome)) {
        m_charge->showCharge(QString::fromStdString(pricing::formatCharge(*charge, format)));
        m_clientArea->reveal(m_charge);
    } else if (const auto *fault = std::get_if<pricing::Fault>(&outcome))
        showFault(*fault);
}

// The charge on screen stays; the message names the box to correct, which then
// has the focus with its text selected, ready to be retyped.
void MainWindow::showFault(const pricing::Fault &fault)
{
    QLineEdit *edit = fault.box ? figure(fault.box->row, fault.box->column) : nullptr;
    QMessageBox message(QMessageBox::Warning, tr("Flendrax Calculator"),
                        faultMessage(fault, edit ? edit->text() : QString()), QMessageBox::Ok, this);
    message.setTextFormat(Qt::PlainText); // the user's text is shown as typed
    message.exec();
    if (edit) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        m_clientArea->reveal(edit);
    }
}

void MainWindow::about()
{
    QMessageBox message(QMessageBox::Information, tr("About Flendrax Calculator"), aboutText(),
                        QMessageBox::Ok, this);
    message.exec();
}

// By row, 1 to 3, and column.
QLineEdit *MainWindow::figure(int row, pricing::Box column) const
{
    return m_figures.at(static_cast<std::size_t>(row - 1)).at(static_cast<std::size_t>(column));
}
