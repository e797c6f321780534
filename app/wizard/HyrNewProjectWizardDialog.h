#ifndef HyrNewProjectWizardDialogH
#define HyrNewProjectWizardDialogH

#include <QDialog>

class HyrWizardSeed;

namespace HYGRION {
	class Project;
}

/*! The new-project assistant. In this form it has no pages: createProject() accepts at once and
	leaves the project as it was given (an empty project for the project handler).
*/
class HyrNewProjectWizardDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrNewProjectWizardDialog(QWidget * parent = nullptr);

	/*! Fills the project from the assistant's pages; false when the user cancelled. */
	bool createProject(HYGRION::Project & project);
	/*! The same with the pages preset from imported construction data. */
	bool createProject(HYGRION::Project & project, const HyrWizardSeed & seed);
};

#endif // HyrNewProjectWizardDialogH
