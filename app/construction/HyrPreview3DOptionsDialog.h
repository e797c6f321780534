#ifndef HyrPreview3DOptionsDialogH
#define HyrPreview3DOptionsDialogH

#include <QColor>
#include <QDialog>

namespace Ui {
	class HyrPreview3DOptionsDialog;
}

/*! The display options of the 3D preview: wheel zoom factor, background and grid colour, and
	whether materials fade while initial or field conditions are shown.

	The dialog only holds the values: the caller fills it with the current values of its view,
	runs it and reads the four values back after OK. It neither reads nor writes settings.
*/
class HyrPreview3DOptionsDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrPreview3DOptionsDialog(QWidget * parent);
	~HyrPreview3DOptionsDialog() override;

	/*! The spin box clamps the factor to [0.99, 0.9999]. */
	void setWheelZoomFactor(double factor);
	double wheelZoomFactor() const;

	void setBackgroundColor(const QColor & color);
	QColor backgroundColor() const { return m_backgroundColor; }

	void setGridColor(const QColor & color);
	QColor gridColor() const { return m_gridColor; }

	void setAutoFadeMaterials(bool autoFade);
	bool autoFadeMaterials() const;

	/*! Closes the dialog accepted, unless the zoom factor's box holds a text it refuses: then
		the dialog stays open with the text and says why beside the box.
	*/
	void accept() override;

private slots:
	void on_pushButtonBackgroundColor_clicked();
	void on_pushButtonGridColor_clicked();

private:
	/*! Lets the user pick a new 'color' in the standard colour dialog; a cancelled choice keeps it. */
	void chooseColor(QColor & color, const QString & title);
	/*! Paints each colour button's background in its colour. */
	void updateColorButtons();

	Ui::HyrPreview3DOptionsDialog *	m_ui;
	QColor							m_backgroundColor;
	QColor							m_gridColor;
};

#endif // HyrPreview3DOptionsDialogH
