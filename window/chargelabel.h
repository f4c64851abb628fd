// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QLabel>
#include <QPointF>

// The charge in large type. A charge too wide for the label is drawn smaller in
// the same face, and below a readable size with its middle left out; the
// label's text, its accessible name, its tool tip when shortened and Copy on
// its context menu always give the whole charge. Screen readers announce each
// charge shown, in speech and in braille, without the focus moving.
class ChargeLabel : public QLabel
{
    Q_OBJECT

public:
    // The smallest size the charge is drawn at; a charge that does not fit at
    // this size is shortened instead.
    static constexpr double smallestPoints = 12;

    explicit ChargeLabel(QWidget *parent);

    // Shows the charge and announces it, also when it is the charge already
    // shown: the user asked for it again.
    void showCharge(const QString &charge);

    // What is drawn: the font, the text and where its baseline starts.
    [[nodiscard]] const QFont &shownFont() const { return m_shownFont; }
    [[nodiscard]] const QString &shownText() const { return m_shownText; }
    [[nodiscard]] QPointF shownOrigin() const { return m_shownOrigin; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitText();

    QFont m_shownFont;
    QString m_shownText;
    QPointF m_shownOrigin;
};
