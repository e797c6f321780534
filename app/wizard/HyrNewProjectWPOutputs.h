#ifndef HyrNewProjectWPOutputsH
#define HyrNewProjectWPOutputsH

#include <QWizardPage>

namespace Ui {
	class HyrNewProjectWPOutputs;
}

namespace HYGRION {
	class Project;
}

/*! Page "Setup predefined outputs" of the new-project assistant. In this form the page offers
	no outputs yet and storeOutputs() writes nothing.
*/
class HyrNewProjectWPOutputs : public QWizardPage {
	Q_OBJECT
public:
	explicit HyrNewProjectWPOutputs(QWidget * parent = nullptr);
	~HyrNewProjectWPOutputs() override;

	/*! Adds the output grids, outputs and their assignments; writes nothing yet. */
	void storeOutputs(HYGRION::Project & project) const;

private:
	/*! The form; owned. */
	Ui::HyrNewProjectWPOutputs *	m_ui;
};

#endif // HyrNewProjectWPOutputsH
