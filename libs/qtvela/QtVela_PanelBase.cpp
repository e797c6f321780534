/*
 * Passes the parent on to QScrollArea; refreshing is left to derived classes.
 */
#include "QtVela_PanelBase.h"

namespace QtVela {

PanelBase::PanelBase(QWidget * parent) :
	QScrollArea(parent)
{
}

} // namespace QtVela
