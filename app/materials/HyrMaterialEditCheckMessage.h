#ifndef HyrMaterialEditCheckMessageH
#define HyrMaterialEditCheckMessageH

#include <QDialog>
#include <QString>

namespace Ui {
	class HyrMaterialEditCheckMessage;
}

/*! A small modal window for the result of a material check: a bold caption above a text area
	holding plain or rich text, and an OK button.

	\code
	HyrMaterialEditCheckMessage::showMessage(this, tr("Moisture storage"), text, true);
	\endcode

	GUI thread only.
*/
class HyrMaterialEditCheckMessage : public QDialog {
	Q_OBJECT
public:
	/*! Builds the form; the caption reads "Material check". */
	explicit HyrMaterialEditCheckMessage(QWidget * parent = nullptr);
	~HyrMaterialEditCheckMessage() override;

	/*! The caption above the text. */
	void setCaption(const QString & caption);
	/*! The text: with 'html' as HTML, otherwise as the text area's own detection decides (text
		that looks like markup is still shown as rich text).
	*/
	void setText(const QString & text, bool html);

	/*! Shows caption and text in a new dialog, modally. With a parent the dialog gets 70 % of
		the parent's width and height (rounded to the nearest pixel); without one it keeps its
		size of 400 x 300 pixels.
	*/
	static void showMessage(QWidget * parent, const QString & caption, const QString & text, bool html);

private:
	/*! The form. Owned. */
	Ui::HyrMaterialEditCheckMessage *	m_ui;
};

#endif // HyrMaterialEditCheckMessageH
