/*
 * Gives the interface pages a shared way to refuse input: checkNumberFields() finds the first bad
 * field and refuseField() reports it and leaves it ready for retyping.
 */
#include "HyrInterfaceEditWidgetBase.h"
#include "ui_HyrInterfaceEditWidgetBase.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <QtVela_ValidatingLineEdit.h>

HyrInterfaceEditWidgetBase::HyrInterfaceEditWidgetBase(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrInterfaceEditWidgetBase)
{
	m_ui->setupUi(this);
}


HyrInterfaceEditWidgetBase::~HyrInterfaceEditWidgetBase() {
	delete m_ui;
}


bool HyrInterfaceEditWidgetBase::checkNumberFields(std::initializer_list<QtVela::ValidatingLineEdit *> fields) {
	// metaObject() is virtual, so this is the class name of the actual page, provided that class
	// declares Q_OBJECT. Translations are therefore looked up in the page's own context.
	const char * const context = metaObject()->className();
	for (QtVela::ValidatingLineEdit * field : fields) {
		if (!field->isEnabled() || field->isValid())
			continue;
		refuseField(field, QCoreApplication::translate(context, "A valid numeric value is required."));
		return false;
	}
	return true;
}


void HyrInterfaceEditWidgetBase::refuseField(QtVela::ValidatingLineEdit * field, const QString & message) {
	field->setFocus(Qt::OtherFocusReason);
	field->selectAll();
	QMessageBox::critical(this, QCoreApplication::translate(metaObject()->className(), "Input error"), message);
	// the box may have taken the selection: the text is ready to be overwritten again
	field->setFocus(Qt::OtherFocusReason);
	field->selectAll();
}
