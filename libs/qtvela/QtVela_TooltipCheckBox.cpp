/*
 * Hands both constructors' arguments to TooltipButton and adds no behaviour of its own.
 */
#include "QtVela_TooltipCheckBox.h"

namespace QtVela {

TooltipCheckBox::TooltipCheckBox(QWidget * parent) :
	TooltipButton(parent)
{
}


TooltipCheckBox::TooltipCheckBox(const QString & text, QWidget * parent) :
	TooltipButton(text, parent)
{
}

} // namespace QtVela
