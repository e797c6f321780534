/*
 * Shows a modal message with an icon, a text, foldable details and either standard buttons or
 * buttons with free texts. Both constructors go through setup(), which builds the widgets, fills
 * them and remembers the folded size, and then settle the standard buttons. A click ends in
 * onButtonClicked(), which records a standard button in m_result and an added one in
 * m_clickedIndex before closing the dialog. The static functions create a box on the stack, wait
 * in exec() and read the matching result.
 */
#include "QtVela_MsgBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

#include "QtVela_ExpandableWidget.h"

namespace QtVela {

// Must run before any other use of the members, which are only pointers until then. The widgets
// get the dialog as parent, so Qt deletes them with it.
void Ui_MsgBox::setupUi(QDialog * msgBox) {
	if (msgBox->objectName().isEmpty())
		msgBox->setObjectName("QtVela__MsgBox");
	msgBox->resize(500, 160);
	// The width is held at 500 or more, while the height of 0 leaves the layout free to decide how
	// low the box may get.
	msgBox->setMinimumSize(500, 0);
	msgBox->setSizeGripEnabled(true);

	mainLayout = new QVBoxLayout(msgBox);
	mainLayout->setObjectName("mainLayout");
	mainLayout->setSpacing(8);
	mainLayout->setContentsMargins(12, 12, 12, 12);

	// Created without a parent; addLayout() below hands it over to mainLayout.
	topLayout = new QHBoxLayout();
	topLayout->setObjectName("topLayout");
	topLayout->setSpacing(12);

	labelIcon = new QLabel(msgBox);
	labelIcon->setObjectName("labelIcon");
	labelIcon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
	labelIcon->setMinimumSize(48, 48);
	labelIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
	topLayout->addWidget(labelIcon, 0, Qt::AlignTop);

	labelText = new QLabel(msgBox);
	labelText->setObjectName("labelText");
	labelText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
	labelText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
	labelText->setWordWrap(true);
	labelText->setTextInteractionFlags(Qt::TextSelectableByMouse);
	topLayout->addWidget(labelText);

	mainLayout->addLayout(topLayout);

	widgetDetails = new ExpandableWidget(msgBox);
	widgetDetails->setObjectName("widgetDetails");
	mainLayout->addWidget(widgetDetails);

	buttonBox = new QDialogButtonBox(msgBox);
	buttonBox->setObjectName("buttonBox");
	// A first setting only: each constructor replaces it after setup().
	buttonBox->setStandardButtons(QDialogButtonBox::Ok);
	mainLayout->addWidget(buttonBox);

	retranslateUi(msgBox);
	// Looks for slots named after the object names, so these have to be set by now. The button
	// clicks do not depend on it, as setup() connects them explicitly.
	QMetaObject::connectSlotsByName(msgBox);
}


void Ui_MsgBox::retranslateUi(QDialog * /*msgBox*/) {
	// setText() drops a label's picture, so this has to run before setup() sets the icon and the
	// message. Calling it again later would lose both.
	labelIcon->setText(QString());
	labelText->setText(QCoreApplication::translate("QtVela::MsgBox", "Message text"));
}


MsgBox::MsgBox(QMessageBox::Icon icon, const QString & title, const QString & text, QString details,
			   QDialogButtonBox::StandardButtons buttons, QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui_MsgBox)
{
	setup(icon, title, text, details);
	m_ui->buttonBox->setStandardButtons(buttons);
}


MsgBox::MsgBox(QMessageBox::Icon icon, const QString & title, const QString & text, const QString & details,
			   QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui_MsgBox)
{
	setup(icon, title, text, details);
	// Takes the Ok button away again; the buttons of such a box come from addButton().
	m_ui->buttonBox->setStandardButtons(QDialogButtonBox::NoButton);
}


MsgBox::~MsgBox() {
	// Frees only the structure with the pointers; the widgets belong to the dialog.
	delete m_ui;
}


void MsgBox::setup(QMessageBox::Icon icon, const QString & title, const QString & text, const QString & details) {
	m_ui->setupUi(this);
	setWindowTitle(title);

	QString themeName = "dialog-information";
	QStyle::StandardPixmap fallback = QStyle::SP_MessageBoxInformation;
	switch (icon) {
		case QMessageBox::Warning:
			themeName = "dialog-warning";
			fallback = QStyle::SP_MessageBoxWarning;
			break;
		case QMessageBox::Critical:
			themeName = "dialog-error";
			fallback = QStyle::SP_MessageBoxCritical;
			break;
		case QMessageBox::Question:
			themeName = "dialog-question";
			fallback = QStyle::SP_MessageBoxQuestion;
			break;
		default: // Information, NoIcon and anything else
			break;
	}
	QIcon pic = QIcon::fromTheme(themeName);
	// Without a matching icon theme the picture of the current style is used.
	if (pic.isNull())
		pic = QApplication::style()->standardIcon(fallback, nullptr, this);
	QPixmap pixmap = pic.pixmap(48, 48);
	// a style may offer its pictures smaller only
	if (!pixmap.isNull() && pixmap.size() != QSize(48, 48))
		pixmap = pixmap.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation);
	m_ui->labelIcon->setPixmap(pixmap);

	// The label detects rich text by itself, so markup in the message is rendered, whereas the
	// details are set as plain text and show it literally.
	m_ui->labelText->setText(text);

	if (!details.isEmpty()) {
		m_ui->widgetDetails->setTitle(tr("Details"));
		m_detailsEdit = new QTextEdit(this);
		m_detailsEdit->setReadOnly(true);
		m_detailsEdit->setPlainText(details);
		m_detailsEdit->setFrameShape(QFrame::NoFrame);
		m_detailsEdit->setStyleSheet("QTextEdit { background: transparent; }");
		m_detailsEdit->setMinimumHeight(250);
		QFont mono("monospace", 9);
		m_detailsEdit->setFont(mono);
		m_ui->widgetDetails->setContentWidget(m_detailsEdit);
	}
	else {
		m_ui->widgetDetails->hide();
	}

	// clicked() is sent for standard and added buttons alike, so one handler serves both.
	connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &MsgBox::onButtonClicked);

	// Needs the icon, text and details in place, because it measures them and stores the size that
	// folding returns to.
	fitSize();

	connect(m_ui->widgetDetails, &ExpandableWidget::expanded, this, [this]() { adjustSize(); });
	connect(m_ui->widgetDetails, &ExpandableWidget::collapsed, this, [this]() {
		// the folded details leave the minimum size once both layouts are computed anew
		if (m_ui->widgetDetails->layout() != nullptr)
			m_ui->widgetDetails->layout()->activate();
		layout()->activate();
		resize(m_collapsedSize);
	});
}


void MsgBox::fitSize() {
	adjustSize();
	m_collapsedSize = size();
}


int MsgBox::addButton(const QString & text) {
	QPushButton * button = m_ui->buttonBox->addButton(text, QDialogButtonBox::ActionRole);
	m_customButtons.append(button);
	// A further button can widen the button row, so the remembered size has to be taken again.
	fitSize();
	// Indexes count in the order of adding, 0 for the first button, and not by position: the
	// button box arranges its buttons by the rules of the platform.
	return static_cast<int>(m_customButtons.size()) - 1;
}


// Runs over all added buttons, so at most one stays default; an index such as -1 clears the mark
// on each.
void MsgBox::setDefaultButton(int index) {
	for (int i = 0; i < m_customButtons.size(); ++i)
		m_customButtons[i]->setDefault(i == index);
}


QColor MsgBox::recommendedAccent(const QColor & window) {
	// Lightness runs from 0 to 255: a window of (240, 240, 240) has 240 and gets the first colour,
	// one of (45, 45, 45) has 45 and gets the second.
	return window.lightness() > 127 ? QColor(0, 120, 215) : QColor(58, 150, 221);
}


void MsgBox::setRecommendedButton(int index) {
	// An empty palette removes the button's own colours, so it follows the dialog again. This must
	// happen before the index is overwritten, or the former button would stay coloured.
	if (m_recommendedIndex >= 0 && m_recommendedIndex < m_customButtons.size())
		m_customButtons[m_recommendedIndex]->setPalette(QPalette());
	m_recommendedIndex = index;
	if (index < 0 || index >= m_customButtons.size())
		return;
	const QColor accent = recommendedAccent(palette().color(QPalette::Window));
	QPushButton * button = m_customButtons[index];
	// Starts from the button's current palette, so the roles not set below keep their colours.
	QPalette pal = button->palette();
	pal.setColor(QPalette::All, QPalette::Button, accent);
	pal.setColor(QPalette::All, QPalette::ButtonText, Qt::white);
	button->setPalette(pal);
}


void MsgBox::onButtonClicked(QAbstractButton * button) {
	// Gives -1 for standard buttons, as m_customButtons contains only those made by addButton().
	const qsizetype index = m_customButtons.indexOf(qobject_cast<QPushButton *>(button));
	if (index != -1)
		m_clickedIndex = static_cast<int>(index);
	else
		m_result = m_ui->buttonBox->standardButton(button);
	// Every button accepts, Cancel included, so the return value of exec() does not tell which one
	// was clicked. Closing the box without a click changes neither result.
	accept();
}


int MsgBox::run(QMessageBox::Icon icon, QWidget * parent, const QString & title, const QString & text,
				const QString & details, QDialogButtonBox::StandardButtons buttons)
{
	MsgBox box(icon, title, text, details, buttons, parent);
	box.exec();
	// exec() returns only after the box is closed, and the result has to be read before the box
	// goes out of scope.
	return box.buttonResult();
}


// This and the next two functions differ only in the icon they pass to run().
int MsgBox::critical(QWidget * parent, const QString & title, const QString & text, QString details,
					 QDialogButtonBox::StandardButtons buttons)
{
	return run(QMessageBox::Critical, parent, title, text, details, buttons);
}


int MsgBox::warning(QWidget * parent, const QString & title, const QString & text, QString details,
					QDialogButtonBox::StandardButtons buttons)
{
	return run(QMessageBox::Warning, parent, title, text, details, buttons);
}


int MsgBox::information(QWidget * parent, const QString & title, const QString & text, QString details,
						QDialogButtonBox::StandardButtons buttons)
{
	return run(QMessageBox::Information, parent, title, text, details, buttons);
}


bool MsgBox::askYesNo(QWidget * parent, const QString & title, const QString & text, const QString & details,
					  const QString & yesText, const QString & noText, bool yesIsDefault)
{
	MsgBox box(QMessageBox::Question, title, text, details, parent);
	const int yes = box.addButton(yesText);
	const int no = box.addButton(noText);
	// The indexes come from addButton(), so the buttons must exist first; here yes is 0 and no is
	// 1.
	box.setDefaultButton(yesIsDefault ? yes : no);
	box.exec();
	return box.clickedIndex() == yes;
}


bool MsgBox::askYesNo(QWidget * parent, const QString & title, const QString & text,
					  const QString & yesText, const QString & noText, bool yesIsDefault)
{
	// Empty details make setup() hide the foldable part.
	return askYesNo(parent, title, text, QString(), yesText, noText, yesIsDefault);
}

} // namespace QtVela
