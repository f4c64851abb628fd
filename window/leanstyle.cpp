// SPDX-License-Identifier: MIT
#include "leanstyle.h"

#include "lazyicon.h"
#include "rawimage.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// How Fusion draws its frame picture: the corners kept as they are, and the
// room above the frame besides the title's.
constexpr QMargins fusionFrameCorners{6, 6, 6, 6};
constexpr int fusionFrameTopMargin = 3;

bool isExtensionButton(QStyle::StandardPixmap icon)
{
    return icon == QStyle::SP_ToolBarHorizontalExtensionButton
        || icon == QStyle::SP_ToolBarVerticalExtensionButton;
}

} // namespace

QIcon LeanStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                              const QWidget *widget) const
{
    if (!isExtensionButton(standardIcon))
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The icon points the way the text runs; that is all it takes from the
    // option, which does not outlive this call (nor may the widget).
    QStyleOption direction;
    direction.direction = option ? option->direction : QGuiApplication::layoutDirection();
    return QIcon(new LazyIconEngine([style = QPointer<QStyle>(baseStyle()), standardIcon, direction] {
        const QStyle *base = style.data();
        return base != nullptr ? base->standardIcon(standardIcon, &direction, nullptr) : QIcon();
    }));
}

void LeanStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    if (element == PE_FrameGroupBox && drawFusionGroupBoxFrame(option, painter, widget))
        return;
    if (element == PE_FrameLineEdit) {
        // The frame lies inside the box: the clip changes no pixel.
        painter->save();
        painter->setClipRect(option->rect, Qt::IntersectClip);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// Draws the frame as Fusion does, from the raw copy of its picture; false where
// the style is not Fusion or the copy does not fit it.
bool LeanStyle::drawFusionGroupBoxFrame(const QStyleOption *option, QPainter *painter,
                                        const QWidget *widget) const
{
    if (baseStyle()->name() != u"fusion"_s)
        return false;
    if (m_groupBoxFrame.isNull()) {
        const QImage raw = rawImage(u":/fusion-groupbox.argb32"_s, fusionFrameSize, QImage::Format_ARGB32);
        if (raw.isNull())
            return false;
        m_groupBoxFrame = QPixmap::fromImage(raw);
    }
    // Without a title or a check box the frame rises to the top.
    int top = fusionFrameTopMargin;
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty())
        top += std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), fusionFrameCorners, m_groupBoxFrame);
    return true;
}
