#include "HyrAssessmentSettingsDialog.h"

HyrAssessmentSettingsDialog::HyrAssessmentSettingsDialog(QWidget * parent) :
	HyrPlaceholderDialog(parent, tr("The assessment settings"))
{
	setWindowTitle(tr("Assessment settings"));
}
