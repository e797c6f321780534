#ifndef HyrConstructionSketchExportDialog1DH
#define HyrConstructionSketchExportDialog1DH

#include <QDialog>
#include <QRect>
#include <QRectF>
#include <QString>

namespace Ui {
	class HyrConstructionSketchExportDialog1D;
}

class QGraphicsScene;

/*! The cross section of a one-dimensional construction as a picture: the material layers side by
	side (along x) or stacked (along y), each in the colour of its material reference, with a
	caption at both sides ("left"/"right", "bottom"/"top", or the kind of the interface there:
	"inside", "outside", ...). The drawing is written as a PDF page 200 mm wide, which it fills
	within margins of 10 mm, with labels of 8 pt and more, an SVG or a PNG file, or copied to the
	clipboard as SVG or PNG. The picture's edge length in pixels (SVG and
	PNG) is proposed from the preview's size and may be typed in: 1 to 16384.

	The construction editor keeps one dialog and runs it for every export; each exec() rebuilds
	the drawing from the current project, the chosen format stays. Files are replaced whole (a
	failed write leaves an existing file as it was) and failures are reported. The file dialog
	and every message box are modal children of the dialog. GUI thread only.
*/
class HyrConstructionSketchExportDialog1D : public QDialog {
	Q_OBJECT
public:
	/*! Largest edge length of an exported picture in pixels. */
	static constexpr unsigned int MAX_DIMENSION = 16384;
	/*! The white margin around the drawing of a PDF page, in millimetres. */
	static constexpr double PDF_MARGIN_MM = 10;

	/*! PNG is the format selected first; EMF is never offered. */
	explicit HyrConstructionSketchExportDialog1D(QWidget * parent);
	~HyrConstructionSketchExportDialog1D() override;

public slots:
	/*! Rebuilds the drawing from the current project (a project must be loaded) and runs the
		dialog. A construction without material layers (not one-dimensional, or no element with
		a material) or one that cannot be analysed (a material path with a placeholder nobody
		provides) opens no dialog: a box says so and Rejected is returned.
	*/
	int exec() override;

	/*! Copies the drawing (PNG, SVG) to the clipboard and closes the dialog; with PDF selected
		an error box says that this is not possible and the dialog stays open.
	*/
	void on_pushButtonCopyToClipboard_clicked();
	/*! Asks for a file name, replaces its suffix by that of the format, writes the file and
		closes the dialog; the dialog stays open when the file dialog is cancelled.
	*/
	void on_pushButtonWriteToFile_clicked();
	/*! The preview's new frame: its smaller edge becomes the proposed dimension. */
	void onViewResized(QRect rect);

	void on_radioButtonPDF_clicked();
	void on_radioButtonSVG_clicked();
	void on_radioButtonEMF_clicked();
	void on_radioButtonPNG_clicked();

private:
	/*! Draws layers and captions of the current project into the preview. False, after a box
		that says why, when there is no layer to draw or the construction cannot be analysed.
	*/
	bool rebuildDrawing();
	/*! Writes the drawing in the selected format: into 'fileName' with the format's suffix
		appended, or to the clipboard for an empty name. Invalid dimensions, refused overwrites
		and failed writes end it with nothing written.
	*/
	void exportSketch(const QString & fileName);
	/*! True when 'fileName' does not exist or the user agrees to replace it. */
	bool confirmOverwrite(const QString & fileName);
	/*! Replaces the file by 'bytes' as a whole; an error box when that fails or 'bytes' is
		empty (nothing could be painted).
	*/
	void writeFile(const QString & fileName, const QByteArray & bytes);
	/*! The error box of a file that could not be written, or of the clipboard for an empty name. */
	void showExportError(const QString & fileName);
	/*! The preview's scene (not null after a successful rebuildDrawing()). */
	QGraphicsScene * scene() const;
	/*! The document title of PDF and SVG files: the project file's name. */
	static QString documentTitle();

	/*! The form. Owned. */
	Ui::HyrConstructionSketchExportDialog1D *	m_ui;
	/*! Edge length of the exported picture in pixels; 0 until the first run. */
	double										m_dimension;
	/*! The square region of the export (edge 1.01 x m_dimension, centred on the drawing, in scene
		coordinates); only its proportions reach the output. Empty until the first run.
	*/
	QRectF										m_exportRect;
};

#endif // HyrConstructionSketchExportDialog1DH
