#ifndef HyrNewProjectWPCalculationTypeH
#define HyrNewProjectWPCalculationTypeH

#include <QWizardPage>

namespace Ui {
	class HyrNewProjectWPCalculationType;
}

namespace HYGRION {
	class Init;
}

class HyrWizardSeed;

/*! Page "Calculation setup" of the new-project assistant: pure thermal or hygrothermal
	calculation (wizard fields "thermalCalculation" and "hygrothermalCalculation") and the
	simulation time frame, a start date "dd.mm.yyyy hh:mm:ss" and a duration with its unit; the
	resulting end date is shown, not stored. The page is complete only while the start date can
	be read and the duration is a positive number, so the project never gets an impossible start
	or a missing duration. Going back keeps everything (cleanupPage() does nothing).
*/
class HyrNewProjectWPCalculationType : public QWizardPage {
	Q_OBJECT
public:
	explicit HyrNewProjectWPCalculationType(QWidget * parent = nullptr);
	~HyrNewProjectWPCalculationType() override;

	/*! Keeps the page's values when the user goes back. */
	void cleanupPage() override;
	/*! True while the start date is a valid date and time and the duration is valid. */
	bool isComplete() const override;

	/*! Selects the calculation type of imported data. */
	void setFromSeed(const HyrWizardSeed & seed);
	/*! Start 1 January 2020 0:00:00, end 1 January 2025 0:00:00, duration 5 a. */
	void setDefaultTimeFrame();
	/*! Writes the balance-equation module ("BEHeat" or "BEHeatMoisture"), "StartYear" and the
		simulation interval ("Start" in s, "End" cleared, "Duration" as entered) into 'init'.
	*/
	void storeCalculationType(HYGRION::Init & init) const;

private slots:
	void on_lineEditStartDate_editingFinished();
	void on_lineEditDuration_editingFinishedSuccessfully();

private:
	/*! Shows start + duration as end date; nothing while either is invalid. */
	void updateEndDate();

	/*! The form; owned. */
	Ui::HyrNewProjectWPCalculationType *	m_ui;
};

#endif // HyrNewProjectWPCalculationTypeH
