#ifndef HyrNewProjectWPAssessmentsH
#define HyrNewProjectWPAssessmentsH

#include <QWizardPage>

namespace Ui {
	class HyrNewProjectWPAssessments;
}

namespace HYGRION {
	class Project;
}

/*! Page "Setup predefined assessments" of the new-project assistant: the standard assessments
	after DIN 4108-3 (moisture accumulation of the total construction and of each single layer,
	ice formation, mould growth at the inner surface), from which the solver creates the outputs
	the assessments need. A pure thermal calculation (wizard field "thermalCalculation") starts
	with skip checked. After Finish the wizard calls storeAssessments() last.
*/
class HyrNewProjectWPAssessments : public QWizardPage {
	Q_OBJECT
public:
	explicit HyrNewProjectWPAssessments(QWidget * parent = nullptr);
	~HyrNewProjectWPAssessments() override;

	/*! A pure thermal calculation checks skip; otherwise the single-layer and mould checks are
		enabled only for a wall, a horizontal construction and a 2D rotation-symmetric grid.
	*/
	void initializePage() override;
	/*! Always true. */
	bool isComplete() const override;

	/*! Adds the checked assessment types (enabled or not) to the project's selection; nothing
		when skipped.
	*/
	void storeAssessments(HYGRION::Project & project) const;

private slots:
	/*! Skipping clears all four checks, leaving skip sets all four. */
	void on_checkBoxSkip_toggled(bool checked);

private:
	/*! The form; owned. */
	Ui::HyrNewProjectWPAssessments *	m_ui;
};

#endif // HyrNewProjectWPAssessmentsH
