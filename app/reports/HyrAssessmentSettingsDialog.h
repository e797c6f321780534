#ifndef HyrAssessmentSettingsDialogH
#define HyrAssessmentSettingsDialogH

#include <QDialog>

namespace Ui {
	class HyrAssessmentSettingsDialog;
}

/*! Chooses the standard assessments of DIN 4108-3 that the open project asks for: the
	long-term moistening check of the total construction ("MoistureAccumulation") and of each
	single layer ("MoistureAccumulationSingle"), the frost check ("IceCriteriaDIN4108") and the
	check for mould growth at the inner surface ("MoldGrowth").

	Every click on a check box changes the project at once through one undoable edit
	(HyrUndoAssessmentSettings); "Ok" and "Cancel" only close the dialog. A click replaces the
	four types of the dialog and keeps the other types of the project (the wood-degradation
	assessments, which only a project file can select). On a two-dimensional construction the
	single-layer and mould checks are shown as the project has them but disabled, and a click
	removes them. Without an open project all boxes are disabled.
*/
class HyrAssessmentSettingsDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrAssessmentSettingsDialog(QWidget * parent);
	~HyrAssessmentSettingsDialog() override;

private slots:
	/*! Replaces the project's selection of the dialog's types by the checked boxes. */
	void checkBox_clicked();

private:
	/*! The grid of the project has more than one column and more than one row. */
	bool is2DConstruction() const;
	/*! The single-layer and mould checks are offered only for a construction that is not 2D. */
	void updateEnabledState();

	Ui::HyrAssessmentSettingsDialog *	m_ui;
};

#endif // HyrAssessmentSettingsDialogH
