/*
 * Copies the six texts of the current project into the form and then turns edits into undo
 * commands. updateUi() fills the fields first and connects them second; from then on the line
 * edits and the description all end in onEditingFinished(), which gathers all six texts again,
 * whichever field changed.
 */
#include "HyrProjectInformationEditWidget.h"
#include "ui_HyrProjectInformationEditWidget.h"

#include <QSignalBlocker>

#include <QtVela_RichTextEditWidget.h>
#include <QtVela_SignalingTextEdit.h>

#include <HYGRION_Project.h>

#include "HyrProjectHandler.h"
#include "HyrUndoProjectInformation.h"

HyrProjectInformationEditWidget::HyrProjectInformationEditWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrProjectInformationEditWidget)
{
	m_ui->setupUi(this);
	// Tab from the company reaches the text of the description, not its tool bars
	m_ui->textEditDescription->setFocusProxy(m_ui->textEditDescription->m_textEdit);
	setTabOrder(m_ui->lineEditCompany, m_ui->textEditDescription);
}


HyrProjectInformationEditWidget::~HyrProjectInformationEditWidget() {
	delete m_ui;
}


void HyrProjectInformationEditWidget::updateUi() {
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	// The rows refer to the project's own strings instead of copying them. Filling and connecting
	// share this table, so a line edit added here gets both.
	const struct {
		QLineEdit *				edit;
		const std::string &		text;
	} fields[] = {
		{ m_ui->lineEditProjectName, project.m_projectName },
		{ m_ui->lineEditLocation, project.m_location },
		{ m_ui->lineEditConstructionID, project.m_constructionID },
		{ m_ui->lineEditUser, project.m_userName },
		{ m_ui->lineEditCompany, project.m_company },
	};
	for (const auto & field : fields) {
		const QSignalBlocker blocker(field.edit);
		field.edit->setText(QString::fromStdString(field.text));
	}
	QtVela::SignalingTextEdit * description = m_ui->textEditDescription->m_textEdit;
	{
		const QSignalBlocker blocker(description);
		description->setHtml(QString::fromStdString(project.m_description));
	}

	// connected only now: filling the fields records nothing
	for (const auto & field : fields)
		connect(field.edit, &QLineEdit::editingFinished, this, &HyrProjectInformationEditWidget::onEditingFinished);
	// textChanged comes with each change, so typing three letters calls the slot three times; a
	// line edit waits for Return or focus loss.
	connect(description, &QTextEdit::textChanged, this, &HyrProjectInformationEditWidget::onEditingFinished);
}


void HyrProjectInformationEditWidget::onEditingFinished() {
	// This local project only carries the six texts to the command; its other members keep their
	// defaults.
	HYGRION::Project texts;
	texts.m_projectName = m_ui->lineEditProjectName->text().toStdString();
	texts.m_constructionID = m_ui->lineEditConstructionID->text().toStdString();
	texts.m_userName = m_ui->lineEditUser->text().toStdString();
	texts.m_company = m_ui->lineEditCompany->text().toStdString();
	texts.m_location = m_ui->lineEditLocation->text().toStdString();
	texts.m_description = m_ui->textEditDescription->htmlText().toStdString();
	(new HyrUndoProjectInformation(texts))->push();
}
