#ifndef HyrNewProjectWPOutputsH
#define HyrNewProjectWPOutputsH

#include <string>

#include <QWizardPage>

namespace Ui {
	class HyrNewProjectWPOutputs;
}

namespace HYGRION {
	class Project;
}

/*! Page "Setup predefined outputs" of the new-project assistant: temperature, relative humidity
	and moisture content profiles and the moisture mass integral over the whole construction,
	and for a wall or a horizontal construction surface temperature, relative humidity and heat
	flux on both outer sides, written on two output grids (fields and profiles, default every
	1.5 d; single values, default every hour). The moisture outputs are offered only for a
	hygrothermal calculation (wizard field "thermalCalculation" false).

	After Finish, when the grid has its final elements, the wizard calls storeOutputs(); every
	output gets one assignment over the whole grid or one outer side ("leftIsOutside" names
	which side is outside).
*/
class HyrNewProjectWPOutputs : public QWizardPage {
	Q_OBJECT
public:
	explicit HyrNewProjectWPOutputs(QWidget * parent = nullptr);
	~HyrNewProjectWPOutputs() override;

	/*! The 1D group follows the geometry type, the moisture outputs the calculation type
		(checked again on every forward entry for a hygrothermal calculation).
	*/
	void initializePage() override;
	/*! Both grid steps are valid positive numbers. */
	bool isComplete() const override;

	/*! Appends the two grids, the chosen outputs and their assignments; nothing when skipped.
		Throws KOR::Exception for an output quantity the quantity manager does not know.
	*/
	void storeOutputs(HYGRION::Project & project) const;
	/*! Appends one output definition (space type "Single", time type "None", the quantity's
		unit) and its assignment over all elements of the grid. Throws KOR::Exception
		("Invalid/unrecognized quantity '%1'.") for a quantity the quantity manager does not
		know; nothing is appended then.
	*/
	void createFieldOutput(HYGRION::Project & project, const std::string & name, const std::string & quantity,
						   const std::string & gridName) const;

private slots:
	void on_checkBoxSkip_toggled(bool checked);
	/*! Announces that Next may have changed. */
	void onLineEditEdited(const QString &);

private:
	/*! The form; owned. */
	Ui::HyrNewProjectWPOutputs *	m_ui;
};

#endif // HyrNewProjectWPOutputsH
