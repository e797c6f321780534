#include "HyrPreview3DDialog.h"

HyrPreview3DDialog::HyrPreview3DDialog(QWidget * parent) :
	HyrPlaceholderDialog(parent, tr("The 3D preview"))
{
}
