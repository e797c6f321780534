#ifndef HyrReportOutput2DSketchPageWidgetH
#define HyrReportOutput2DSketchPageWidgetH

#include <QtVela_ReportPreviewPageWidget.h>

#include "HyrReportSketchDialog.h"

class QDoubleSpinBox;
class QGroupBox;
class QPushButton;

namespace HYGRION {
	class Project;
}

class HyrReportOutput2D;

/*! The page "Sketch settings" of the 2D assessment report's preview: print scales and sketch
	dialog of the construction sketch (4, 1), and the sketch dialog of the frost-risk sketch
	(10, 1), whose outputs always stay hidden. The construction controls show while the
	construction frame is active, the frost group while the frost-risk frame is. The page keeps
	no sketch settings of its own. GUI thread only.
*/
class HyrReportOutput2DSketchPageWidget : public QtVela::ReportPreviewPageWidget {
	Q_OBJECT
public:
	/*! 'parent' must be the preview dialog; report and project are not owned. */
	HyrReportOutput2DSketchPageWidget(QWidget * parent, HyrReportOutput2D * report, const HYGRION::Project * project);

	HyrReportOutput2D *				m_report;
	const HYGRION::Project *		m_project;
	QWidget *						m_constructionWidget;
	QPushButton *					m_sketchOptionsButton;
	QDoubleSpinBox *				m_scaleSpinBox;
	QDoubleSpinBox *				m_labelScaleSpinBox;
	QGroupBox *						m_frostGroupBox;
	QPushButton *					m_frostSketchOptionsButton;
	/*! Runs the sketch dialog; tests replace it. */
	HyrReportSketchDialogFunction	m_runSketchDialog = runReportSketchDialog;

public slots:
	void onSettingsChanged();
	void onConstructionSketchScaleChanged(double value);
	void onConstructionSketchLabelScaleChanged(double value);
	void onConstructionSketchOptionsClicked();
	void onFrostSketchOptionsClicked();

protected:
	void showEvent(QShowEvent * event) override;

private:
	/*! The dialog's sketch data; false (and a message on the error output) when the project
		cannot be sketched.
	*/
	bool sketchData(V2D::ConstructionData2D & data) const;
};

#endif // HyrReportOutput2DSketchPageWidgetH
