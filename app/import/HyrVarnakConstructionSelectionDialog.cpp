#include "HyrVarnakConstructionSelectionDialog.h"

HyrVarnakConstructionSelectionDialog::HyrVarnakConstructionSelectionDialog(QWidget * parent) :
	HyrPlaceholderDialog(parent, tr("The selection of Varnak constructions"))
{
	setWindowTitle(tr("Select Varnak construction"));
}
