#ifndef Chl_Export2BitmapWidgetH
#define Chl_Export2BitmapWidgetH

#include <QString>
#include <QWidget>

#include <qwt_plot_renderer.h>

namespace CHL {

class Chart;
class Ui_Export2BitmapWidget;

/*! The "Bitmap" page of the export dialog. The picture size is set in pixels or millimetres
	together with a resolution; after every change the chart is rendered into an image of
	exactly the chosen pixel size and shown pixel for pixel and scaled. Saving writes that image,
	copying puts it on the clipboard. exportButtonsEnabled() tells whether an image exists.
*/
class Export2BitmapWidget : public QWidget {
	Q_OBJECT
public:
	/*! Images with more pixels than this are not rendered (1920 x 1080 x 1200). */
	static constexpr double MaxPixelCount = 2488320000.0;

	explicit Export2BitmapWidget(QWidget * parent = nullptr);
	~Export2BitmapWidget() override;

	/*! The chart to draw (not owned). The first call selects the pixel unit and takes the chart
		widget's size in pixels; every call renders.
	*/
	void setChart(Chart * chart);
	/*! The parts of the chart left out of the picture; renders. */
	void setDiscardFlags(QwtPlotRenderer::DiscardFlags flags);
	/*! Size in pixels and resolution (kept within the spin box range); always renders anew.
		Does not select the pixel unit.
	*/
	void setDimension(int width, int height, int resolution);
	/*! Writes the image whole (format from the file name's suffix) or not at all, with the
		resolution of the spin box as its physical resolution (also when the plot items are not
		scaled with it). A missing
		image, a suffix no image writer knows and a failed write show "Error writing file '%1."
		under "Export error" and return false.
	*/
	bool saveToFile(const QString & filename);
	/*! Puts the image on the clipboard and says so in a box; false (nothing done) without image. */
	bool copyToClipboard();

	/*! Width divided by height of the last complete size (1 before the first). */
	double aspectRatio() const { return m_aspectRatio; }

	/*! The size as the user set it: in pixels or in millimetres, at a resolution. */
	struct Size {
		/*! True for a size in pixels, false for one in millimetres. */
		bool	m_pixels = true;
		double	m_width = 0;
		double	m_height = 0;
		/*! Dots per inch. */
		int		m_resolution = 85;
		/*! "Scale plot items/fonts with resolution". */
		bool	m_scaleWithResolution = false;
		/*! "Keep aspect ratio": a change of width or height changes the other one. */
		bool	m_keepAspectRatio = true;
	};
	/*! The size of the fields of the unit chosen; width and height 0 where a field is invalid. */
	Size size() const;
	/*! Chooses the unit, writes the size into its fields, the resolution (kept within the
		spin box range) and both boxes, and renders.
	*/
	void setSize(const Size & size);

signals:
	/*! False at the start of every dimension update, true at its end when an image was rendered. */
	void exportButtonsEnabled(bool enabled);

public slots:
	/*! Brings the fields of the other unit in line and renders the image. */
	void updateDimensions();

private slots:
	void on_spinBox_resolution_valueChanged(int value);
	void on_lineEditPixelX_editingFinished();
	void on_lineEditPixelY_editingFinished();
	void on_lineEditMMX_editingFinished();
	void on_lineEditMMY_editingFinished();
	void on_radioButtonPixels_toggled(bool checked);

private:
	/*! Empties both previews; with a text, shows it in both instead of a picture. */
	void clearPreviews(const QString & text);

	Ui_Export2BitmapWidget *		m_ui;
	Chart *							m_chart = nullptr;
	QwtPlotRenderer::DiscardFlags	m_discardFlags;
	double							m_aspectRatio = 1.0;
};

} // namespace CHL

#endif // Chl_Export2BitmapWidgetH
