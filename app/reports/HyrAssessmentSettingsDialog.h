#ifndef HyrAssessmentSettingsDialogH
#define HyrAssessmentSettingsDialogH

#include "HyrPlaceholderDialog.h"

/*! Stand-in for the selection of the project's assessments: says that it is not available yet
	and changes nothing.
*/
class HyrAssessmentSettingsDialog : public HyrPlaceholderDialog {
	Q_OBJECT
public:
	explicit HyrAssessmentSettingsDialog(QWidget * parent);
};

#endif // HyrAssessmentSettingsDialogH
