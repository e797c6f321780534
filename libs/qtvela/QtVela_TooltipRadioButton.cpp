/*
 * Hands both constructors' arguments to TooltipButton and adds no behaviour of its own.
 */
#include "QtVela_TooltipRadioButton.h"

namespace QtVela {

TooltipRadioButton::TooltipRadioButton(QWidget * parent) :
	TooltipButton(parent)
{
}


TooltipRadioButton::TooltipRadioButton(const QString & text, QWidget * parent) :
	TooltipButton(text, parent)
{
}

} // namespace QtVela
