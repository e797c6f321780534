#ifndef Chl_ColorMapEditWidgetH
#define Chl_ColorMapEditWidgetH

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include "Chl_ColorMap.h"

class QToolButton;

namespace CHL {

class AbstractChartModel;
class Ui_ColorMapEditWidget;

/*! The colour map editor a program places beside a colour-grid or vector-field chart: it edits
	the colour map of the chart's model (presets, number of intervals, an HSV map between the end
	colours, inversion, single stop colours, colour-map files) and lets the model compute its
	value range from the data.

	The editor keeps no colour map of its own: every action reads the model's current map (series
	0), changes a copy and writes it back through setSeriesData(); the model's notifications then
	refresh the editor and the chart alike. The model is not owned. GUI thread only.

	Presets: buttons 1 to 5 hold the built-in HSV maps "built-in:1" to "built-in:5"; buttons 6 to
	14 are filled, once at construction, with the colour-map files below the resources
	":/colormaps/" and in the colour-map directory, in text order.
*/
class ColorMapEditWidget : public QFrame {
	Q_OBJECT
public:
	/*! Number of preset buttons. */
	static const int PRESET_COUNT = 14;

	/*! Builds the form, the presets and their icons; 'colorMapDirectory' is the folder of the
		user's colour-map files. No model is bound.
	*/
	ColorMapEditWidget(QWidget * parent, const QString & colorMapDirectory);
	~ColorMapEditWidget() override;

	/*! Binds a colour-grid or vector-field model (other chart types are not supported), or
		unbinds with null. Without a model every action does nothing; a model deleted while
		bound unbinds the editor.
	*/
	void setModel(AbstractChartModel * model);
	/*! The colour map of preset 'index' (0 ... PRESET_COUNT - 1) with 'count' intervals where it
		can be resampled; a default colour map for an empty slot.
	*/
	ColorMap colorMapFromPreset(int index, int count) const;
	/*! Fills the empty preset slots from the colour-map files (see the class description). */
	void readColorMapsFromResource();

	/*! The name of preset 'index': "built-in:N", the path of a colour-map file or empty. */
	QString presetName(int index) const { return m_presets[index].second; }
	/*! The colour maps read from colour-map files, by path (also those without a button). */
	const QMap<QString, ColorMap> & fileColorMaps() const { return m_colorMaps; }

private slots:
	/*! Fills the stop table and the interval count from the model. */
	void setProperties();
	void onSeriesViewChanged(int start, int end, int dataRole);
	void on_buttonCalculate_clicked();
	void on_buttonLoadMap_clicked();
	void on_buttonSaveMap_clicked();
	void on_spinBoxCount_valueChanged(int count);
	void on_stopPointTable_cellChanged(int row, int column);
	void on_pushButtonInvertColorMap_clicked();
	void onToolButtonPresetClicked();
	void on_pushButtonGenerateHSVMap_clicked();

private:
	/*! The model's colour map; a default map when the role holds none. */
	ColorMap currentColorMap() const;
	/*! Hands 'map' to the model. */
	void storeColorMap(const ColorMap & map);
	/*! The background colour of column 0 in 'row' of the stop table. */
	QColor rowColor(int row) const;

	Ui_ColorMapEditWidget *				m_ui;
	AbstractChartModel *				m_model = nullptr;
	QString								m_colorMapDirectory;
	QString								m_lastDirectory;
	int									m_chartType = 0;
	int									m_colorMapRole = 0;
	int									m_autoScaleRole = 0;
	int									m_valueRangeRole = 0;
	QMap<QString, ColorMap>				m_colorMaps;
	QList<QPair<QToolButton *, QString>>	m_presets;
};

} // namespace CHL

#endif // Chl_ColorMapEditWidgetH
