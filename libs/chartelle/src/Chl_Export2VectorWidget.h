#ifndef Chl_Export2VectorWidgetH
#define Chl_Export2VectorWidgetH

#include <QDateTime>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <qwt_plot_renderer.h>

class QIODevice;

namespace CHL {

class Chart;
class Ui_Export2VectorWidget;

/*! The "Vector graphics" page of the export dialog. The picture size is set in millimetres
	(optionally keeping the aspect ratio or picking a used size), the chart background and the
	thinning out of line curves are switched, and a live preview shows the result. Writes PDF
	and SVG files and copies SVG data to the clipboard.
*/
class Export2VectorWidget : public QWidget {
	Q_OBJECT
public:
	/*! One used size. */
	struct DimensionHistory {
		/*! The width field's text as it stood when the size was used. */
		QString		m_width;
		/*! The height field's text. */
		QString		m_height;
		/*! Local date and time of the last export with this size. */
		QDateTime	m_lastUsed;
	};

	/*! The largest width and height of an export in millimetres. */
	static constexpr double MaxDimensionMM = 800;

	explicit Export2VectorWidget(QWidget * parent = nullptr);
	~Export2VectorWidget() override;

	/*! The chart to draw (not owned). The first call sets 160 x 120 mm. */
	void setChart(Chart * chart);
	/*! The parts of the chart left out of previews and exports. */
	void setDiscardFlags(QwtPlotRenderer::DiscardFlags flags);
	/*! Writes the size in millimetres into the fields; nothing else. */
	void setDimension(double width, double height);
	/*! The size in millimetres of the fields; 0 where a field is invalid. */
	QSizeF dimension() const;
	/*! "Keep aspect ratio": a change of width or height changes the other one. */
	bool keepsAspectRatio() const;
	void setKeepAspectRatio(bool keep);
	/*! Attaches the list of used sizes (owned by the caller, not null) and fills the combo box. */
	void setDimensionHistory(QList<DimensionHistory> * dimensionHistory);

	/*! Recomputes the aspect ratio and hands size and chart to the preview when the sizes are
		valid; announces through exportButtonsEnabled() whether an export is possible.
	*/
	void updateDimensions();
	/*! Records the current size in the attached list: refreshes the time of an equal entry
		(the texts compared exactly) or appends a new one.
	*/
	void updateDimensionHistory();

	/*! Writes a PDF or SVG file whole or not at all. Refused with a message box: invalid sizes,
		sizes above 800 mm, other suffixes; a failed write says "Error writing file '%1'.".
	*/
	bool saveToFile(const QString & filename);
	/*! Copies the chart as SVG data ("image/svg+xml") to the clipboard. */
	bool copyToClipboard();

	/*! Width divided by height of the last valid size. */
	double aspectRatio() const { return m_aspectRatio; }

signals:
	/*! Emitted by every dimension update: true exactly when an export is possible. */
	void exportButtonsEnabled(bool enabled);

private slots:
	void on_lineEditMMX_editingFinishedSuccessfully();
	void on_lineEditMMY_editingFinishedSuccessfully();
	void on_checkBoxDataReduction_toggled(bool checked);
	void on_comboBoxLastPlotDimensions_currentIndexChanged(int index);

private:
	/*! The renderer of the exports: background painted or left transparent. */
	void setupRenderer(QwtPlotRenderer & renderer) const;
	/*! Renders the chart as SVG of the size in millimetres at 'dpi' into the device. */
	void writeSvg(QIODevice * device, double widthMM, double heightMM, int dpi, QwtPlotRenderer & renderer);

	Ui_Export2VectorWidget *		m_ui;
	Chart *							m_chart = nullptr;
	QwtPlotRenderer::DiscardFlags	m_discardFlags;
	double							m_aspectRatio = 4.0 / 3.0;
	QList<DimensionHistory> *		m_dimensionHistory = nullptr;
};

} // namespace CHL

#endif // Chl_Export2VectorWidgetH
