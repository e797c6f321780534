#ifndef HyrReportInput2DSketchPageWidgetH
#define HyrReportInput2DSketchPageWidgetH

#include <QMap>
#include <QPair>

#include <QtVela_ReportPreviewPageWidget.h>

#include <V2D_ConstructionData2D.h>
#include <V2D_ConstructionViewSettings.h>

#include "HyrReportSketchDialog.h"

class QDoubleSpinBox;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

namespace HYGRION {
	class Project;
}

class HyrReportInput2D;

/*! The page "Sketch settings" of the 2D input-data report's preview: the print scale of the
	construction sketch and of its measurement-chain labels, and a sketch dialog for every sketch
	the report prints, the construction sketch (4, 1) and one button per interface, contact,
	initial and field condition and output group sketch of the frame kinds 5, 6, 7, 8 and 15.
	What the user settles is stored per (frame kind, sketch number) in HyrReportSettings and the
	preview is told to redraw. The page keeps no sketch settings of its own. GUI thread only.
*/
class HyrReportInput2DSketchPageWidget : public QtVela::ReportPreviewPageWidget {
	Q_OBJECT
public:
	/*! 'parent' must be the preview dialog; report and project are not owned. */
	HyrReportInput2DSketchPageWidget(QWidget * parent, HyrReportInput2D * report, const HYGRION::Project * project);

	/*! True for HyrReportSettings in which the frame kind is active. */
	bool isFrameActive(int frameKind) const;
	/*! The button layout of the kinds 5, 6, 7, 8 and 15; null for every other kind. */
	QVBoxLayout * sketchLayout(int frameKind) const;
	/*! Rebuilds the report's frames and the sketch buttons of the active kinds. */
	void updateSketchButtons();
	void updateGroupVisibility();
	/*! The sketch data handed to the dialog, without highlighting. */
	V2D::ConstructionData2D createSketchData() const;
	/*! The stored settings of the sketch, or those its frame prints without stored settings. */
	V2D::ConstructionViewSettings initialSketchSettings(int frameKind, int number) const;
	/*! Runs the dialog for the sketch and stores its result when it is accepted. */
	void openSketchDialog(int frameKind, int number);

	HyrReportInput2D *					m_report;
	const HYGRION::Project *			m_project;
	QDoubleSpinBox *					m_scaleSpinBox;
	QDoubleSpinBox *					m_labelScaleSpinBox;
	QGroupBox *							m_constructionGroupBox;
	QPushButton *						m_sketchOptionsButton;
	QGroupBox *							m_interfacesGroupBox;
	QVBoxLayout *						m_interfacesLayout;
	QGroupBox *							m_contactGroupBox;
	QVBoxLayout *						m_contactLayout;
	QGroupBox *							m_initialGroupBox;
	QVBoxLayout *						m_initialLayout;
	QGroupBox *							m_sourcesGroupBox;
	QVBoxLayout *						m_sourcesLayout;
	QGroupBox *							m_outputsGroupBox;
	QVBoxLayout *						m_outputsLayout;
	/*! The sketch buttons of the last refresh with their (frame kind, sketch number). */
	QMap<QPushButton *, QPair<int, int>>	m_sketchButtons;
	/*! Runs the sketch dialog; tests replace it. */
	HyrReportSketchDialogFunction		m_runSketchDialog = runReportSketchDialog;

public slots:
	void onSettingsChanged();
	void onSketchScaleChanged(double value);
	void onSketchLabelScaleChanged(double value);
	void onOpenConstructionSketchDialog();
	void onDynamicSketchButtonClicked();

protected:
	void showEvent(QShowEvent * event) override;
};

#endif // HyrReportInput2DSketchPageWidgetH
