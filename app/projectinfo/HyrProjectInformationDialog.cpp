#include "HyrProjectInformationDialog.h"

HyrProjectInformationDialog::HyrProjectInformationDialog(QWidget * parent) :
	HyrPlaceholderDialog(parent, tr("The project information editor"))
{
	setWindowTitle(tr("Project information"));
}
