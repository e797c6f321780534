#ifndef HyrNewProjectWPAssessmentsH
#define HyrNewProjectWPAssessmentsH

#include <QWizardPage>

namespace Ui {
	class HyrNewProjectWPAssessments;
}

namespace HYGRION {
	class Project;
}

/*! Page "Setup predefined assessments" of the new-project assistant. In this form the page
	offers no assessments yet and storeAssessments() writes nothing.
*/
class HyrNewProjectWPAssessments : public QWizardPage {
	Q_OBJECT
public:
	explicit HyrNewProjectWPAssessments(QWidget * parent = nullptr);
	~HyrNewProjectWPAssessments() override;

	/*! Adds the chosen assessment types; writes nothing yet. */
	void storeAssessments(HYGRION::Project & project) const;

private:
	/*! The form; owned. */
	Ui::HyrNewProjectWPAssessments *	m_ui;
};

#endif // HyrNewProjectWPAssessmentsH
