#ifndef QtVela_ColorButtonH
#define QtVela_ColorButtonH

#include <QColor>
#include <QPushButton>

#include "QtVela_Export.h"

namespace QtVela {

/*! A push button that shows one colour as a filled circle (no bevel, text or icon) and lets the
	user pick another one in the colour dialog, without alpha channel. colorChanged() tells that
	the user confirmed a different colour; setColor() never emits. GUI thread only.
*/
class QTVELA_EXPORT ColorButton : public QPushButton {
	Q_OBJECT
public:
	/*! Red, not read-only, Qt's own colour dialog. */
	explicit ColorButton(QWidget * parent = nullptr);

	/*! The colour shown and edited. */
	QColor color() const { return m_color; }
	/*! Stores the colour and repaints; emits nothing. */
	void setColor(const QColor & color);

	/*! Clears the read-only state, then enables or disables the button. Hides
		QWidget::setEnabled(): call it on the button type. A disabled button paints its circle
		in the background colour.
	*/
	void setEnabled(bool enabled);
	/*! A read-only button takes no clicks but keeps painting its colour. */
	void setReadOnly(bool readOnly);
	/*! Whether the button is read-only. */
	bool isReadOnly() const { return m_readOnly; }
	/*! With true the colour dialog is Qt's own, not the desktop's. */
	void setDontUseNativeDialog(bool dontUseNativeDialog) { m_dontUseNativeDialog = dontUseNativeDialog; }

signals:
	/*! The user confirmed a colour that differs from the shown one; read it with color(). */
	void colorChanged();

public slots:
	/*! Opens the colour dialog with the shown colour; a confirmed different colour is shown and
		announced with colorChanged().
	*/
	void onClicked();

protected:
	/*! The circle of diameter min(width, height) - 2 (2 less while pressed) centred in the button,
		filled with the colour and outlined in grey.
	*/
	void paintEvent(QPaintEvent * event) override;

private:
	QColor	m_color;
	bool	m_readOnly;
	bool	m_dontUseNativeDialog;
};

} // namespace QtVela

#endif // QtVela_ColorButtonH
