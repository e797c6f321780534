#include "HyrInput2DConstructionDialog.h"

HyrInput2DConstructionDialog::HyrInput2DConstructionDialog(QWidget * parent) :
	HyrPlaceholderDialog(parent, tr("The 2D construction input"))
{
}

