#ifndef V2D_Sketch2DDialogH
#define V2D_Sketch2DDialogH

#include <vector>

#include <QColor>
#include <QDialog>

#include "V2D_ConstructionData2D.h"
#include "V2D_ConstructionViewSettings.h"
#include "V2D_MeasurementChainInfo.h"
#include "V2D_MeasurementChainProperties.h"
#include "V2D_SceneOptions.h"

namespace HYGRION {
class Project;
}

namespace V2D {

namespace Ui {
class Sketch2DDialog;
}

class ItemVisibilityWidget;
class Widget2DView;

/*! The modal window in which users arrange the sketch of a construction before it is stored:
	the sketch widget with the item visibility boxes at its right. Callers set the construction
	data first, then the stored settings, run the dialog and read the settings back when it was
	accepted. The form's own tool bar strip stays hidden; the visible one is the sketch widget's.
*/
class Sketch2DDialog : public QDialog {
	Q_OBJECT
public:
	explicit Sketch2DDialog(QWidget * parent = nullptr);
	~Sketch2DDialog() override;

	/*! Copies the extract and builds a new scene (throws as Widget2DView::setDataCollection()). */
	void setDataCollection(const V2D::ConstructionData2D & data);
	/*! Nothing for null; otherwise the sketch of the project's extract. */
	void setProject(const HYGRION::Project * project);
	/*! Applies scene options, label properties, chains, area styles, the visibilities (the
		check boxes without their signal, the scene rebuilt once) and keeps the report factors.
	*/
	void setConstructionViewSettings(const V2D::ConstructionViewSettings & settings);
	/*! Scene options and label properties, then the visibilities as setConstructionViewSettings(). */
	void setSceneOptions(const V2D::SceneOptions & options, const V2D::MeasurementChainProperties & properties);
	/*! The current state with the dialog's report factors. */
	V2D::ConstructionViewSettings constructionViewSettings() const;
	/*! The sketch widget's scene options with the visibilities of the check boxes. */
	V2D::SceneOptions sceneOptions() const;
	V2D::MeasurementChainProperties measurementChainProperties() const;
	std::vector<V2D::MeasurementChainInfo> measurementChains() const;
	void setMeasurementChains(const std::vector<V2D::MeasurementChainInfo> & chains);
	bool gridVisible() const;
	QColor gridColor() const;
	QColor backgroundColor() const;
	/*! Shows or hides the side panel; the sketch widget's tool bar is always shown. */
	void setSidePanelVisible(bool visible);

	Widget2DView * sketchWidget() const;
	ItemVisibilityWidget * visibilityWidget() const { return m_visibilityWidget; }

private:
	/*! Check boxes without signal, then the scene. */
	void applyVisibilities(const V2D::ObjectVisibilities & visibilities);

	Ui::Sketch2DDialog *	m_ui;
	double					m_reportScaleFactor = 1.0;
	double					m_reportLabelScaleFactor = 4.5;
	ItemVisibilityWidget *	m_visibilityWidget = nullptr;
};

} // namespace V2D

#endif // V2D_Sketch2DDialogH
