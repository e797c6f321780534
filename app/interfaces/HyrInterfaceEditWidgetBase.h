#ifndef HyrInterfaceEditWidgetBaseH
#define HyrInterfaceEditWidgetBaseH

#include <initializer_list>

#include <QWidget>

namespace HYGRION {
class Interface;
}

namespace QtVela {
class ValidatingLineEdit;
}

namespace Ui {
class HyrInterfaceEditWidgetBase;
}

/*! A page of the interface dialog: the widgets for the data of one interface type, or of one
	standard climate inside the page of a type. The dialog (and a preset page towards its own
	sub-pages) speaks to a page only through the three operations below.

	- populateUi() shows an interface. It is called for every page at the start of each edit,
	  whatever the interface's type, so a page shows its own defaults for fields the interface
	  does not set. It never changes the interface or the project. A page may keep the address of
	  the interface (member m_interface) and read it again while the dialog is open; the caller
	  keeps it alive and unchanged until the next populateUi() or the end of the dialog's run.
	- checkInput() tells whether the input may be accepted; on a fault it shows a modal critical
	  message box of its own, puts the focus on the field and returns false.
	- storeInput() writes the input into an interface, only for the page of the selected type and
	  only after a successful check. The caller has already set name, type and other-side type
	  and has cleared the boundary-condition references, all parameters and flags and the
	  climate-type selections (indoor, WTA, outdoor, ground); a page writes only what its input
	  defines, parameters under their keywords and in the unit of their field.

	GUI thread only.
*/
class HyrInterfaceEditWidgetBase : public QWidget {
	Q_OBJECT
public:
	explicit HyrInterfaceEditWidgetBase(QWidget * parent);
	~HyrInterfaceEditWidgetBase() override;

	/*! Shows the interface in the page's widgets. */
	virtual void populateUi(const HYGRION::Interface & iface) = 0;
	/*! Writes the page's input into the interface. */
	virtual void storeInput(HYGRION::Interface & iface) = 0;
	/*! True when the input may be accepted; otherwise a message box has told the user why. */
	virtual bool checkInput() = 0;

protected:
	/*! The acceptance check of number fields, in the given order: the first enabled field whose
		text is no number in its range gets the focus with its text selected, the modal critical
		message "Input error" / "A valid numeric value is required." (translated in the context
		of the page's class) is shown and the result is false. Disabled fields pass.
	*/
	bool checkNumberFields(std::initializer_list<QtVela::ValidatingLineEdit *> fields);
	/*! Refuses the field's input: it gets the focus with its text selected and the modal
		critical message "Input error" (translated in the context of the page's class) with the
		text is shown.
	*/
	void refuseField(QtVela::ValidatingLineEdit * field, const QString & message);

private:
	/*! The base's own form (no widgets). */
	Ui::HyrInterfaceEditWidgetBase *	m_ui;
};

#endif // HyrInterfaceEditWidgetBaseH
