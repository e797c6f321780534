#include "HyrProjectDescriptionEditWidget.h"
#include "ui_HyrProjectDescriptionEditWidget.h"

#include <QScopedValueRollback>

#include <QtVela_RichTextEditWidget.h>
#include <QtVela_SignalingTextEdit.h>

#include <HYGRION_Project.h>

#include "HyrProjectHandler.h"
#include "HyrUndoProjectDescription.h"

HyrProjectDescriptionEditWidget::HyrProjectDescriptionEditWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrProjectDescriptionEditWidget),
	m_pushingCommand(false)
{
	m_ui->setupUi(this);
	// the editor signals when its text area loses the focus: the user has left the text
	connect(m_ui->widgetRichTextEdit, &QtVela::RichTextEditWidget::editingFinished,
			this, &HyrProjectDescriptionEditWidget::onEditingFinished);
}


HyrProjectDescriptionEditWidget::~HyrProjectDescriptionEditWidget() {
	delete m_ui;
}


QtVela::RichTextEditWidget * HyrProjectDescriptionEditWidget::richTextEdit() const {
	return m_ui->widgetRichTextEdit;
}


void HyrProjectDescriptionEditWidget::updateUi() {
	if (m_pushingCommand)
		return;
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (!handler.isValid())
		return;
	m_ui->widgetRichTextEdit->m_textEdit->setHtml(QString::fromStdString(handler.project().m_comment));
}


void HyrProjectDescriptionEditWidget::onEditingFinished() {
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (!handler.isValid())
		return;
	QString text = m_ui->widgetRichTextEdit->htmlText();
	// the body's HTML begins with the line feed behind the opening tag
	if (!text.isEmpty() && text.front() == QLatin1Char('\n'))
		text.remove(0, 1);
	if (text == QString::fromStdString(handler.project().m_comment))
		return;
	// the refresh that the command's announcement causes must not reset the text being edited
	const QScopedValueRollback<bool> pushing(m_pushingCommand, true);
	(new HyrUndoProjectDescription(text))->push();
}
