#include "QtVela_FilterComboBox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace QtVela {

FilterComboBoxProxyModel::FilterComboBoxProxyModel(QObject * parent) :
	QSortFilterProxyModel(parent)
{
	setSortCaseSensitivity(Qt::CaseInsensitive);
}


FilterComboBoxProxyModel::~FilterComboBoxProxyModel() = default;


void FilterComboBoxProxyModel::setFilter(const QString & filter) {
	m_filter = filter;
	invalidateFilter();
}


bool FilterComboBoxProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const {
	const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
	if (!index.isValid())
		return true;
	return index.data(Qt::DisplayRole).toString().contains(m_filter, Qt::CaseInsensitive);
}


FilterComboBox::FilterComboBox(QWidget * parent) :
	QComboBox(parent),
	m_proxyModel(new FilterComboBoxProxyModel(this)),
	m_sourceModel(new QStandardItemModel(0, 1, this))
{
	m_proxyModel->setSourceModel(m_sourceModel);
	connect(this, &QComboBox::editTextChanged, this, &FilterComboBox::onEditTextChanged);
	setModel(m_proxyModel);
	setEditable(true);
	setCompleter(nullptr);
	// the entries are the owner's: Return does not add the typed text to them
	setInsertPolicy(QComboBox::NoInsert);
	connect(lineEdit(), &QLineEdit::textEdited, this, &FilterComboBox::onTextEdited);
	// the window of the list, created by view()
	view()->window()->installEventFilter(this);
	lineEdit()->installEventFilter(this);
}


FilterComboBox::~FilterComboBox() {
	releaseKeyboardGrab();
}


void FilterComboBox::addItem(const QString & text, const QVariant & userData) {
	addItem(QIcon(), text, userData);
}


void FilterComboBox::addItem(const QIcon & icon, const QString & text, const QVariant & userData) {
	const QSignalBlocker blocker(this);
	QStandardItem * item = new QStandardItem(icon, text);
	if (userData.isValid())
		item->setData(userData, Qt::UserRole);
	m_sourceModel->appendRow(item);
}


void FilterComboBox::addItems(const QList<QString> & texts) {
	const QSignalBlocker blocker(this);
	for (const QString & text : texts)
		m_sourceModel->appendRow(new QStandardItem(text));
}


void FilterComboBox::hidePopup() {
	QComboBox::hidePopup();
	releaseKeyboardGrab();
}


void FilterComboBox::focusOutEvent(QFocusEvent * event) {
	QComboBox::focusOutEvent(event);
	releaseKeyboardGrab();
}


void FilterComboBox::hideEvent(QHideEvent * event) {
	QComboBox::hideEvent(event);
	releaseKeyboardGrab();
}


bool FilterComboBox::eventFilter(QObject * watched, QEvent * event) {
	if (watched == view()->window() && event->type() == QEvent::Hide)
		releaseKeyboardGrab();
	// the edit field holds the keyboard while the list is open: Escape and Return close it there
	if (watched == lineEdit() && event->type() == QEvent::KeyPress && view()->isVisible()) {
		const int key = static_cast<QKeyEvent *>(event)->key();
		if (key == Qt::Key_Escape) {
			hidePopup();
			return true;
		}
		if (key == Qt::Key_Return || key == Qt::Key_Enter)
			hidePopup();
	}
	return QComboBox::eventFilter(watched, event);
}


void FilterComboBox::onEditTextChanged(const QString & text) {
	if (m_filtering || text == m_proxyModel->filter())
		return;
	m_filtering = true;
	const int cursor = lineEdit()->cursorPosition();
	m_proxyModel->setFilter(text);
	// When the current entry is filtered out, QComboBox shows the text of another one: the typed
	// text stays (this change is not filtered again).
	if (lineEdit()->text() != text) {
		lineEdit()->setText(text);
		lineEdit()->setCursorPosition(cursor);
	}
	m_filtering = false;
}


void FilterComboBox::onTextEdited(const QString & text) {
	onEditTextChanged(text);
	showPopup();
	// typing goes on in the edit field while the list is open (it does not open without entries)
	lineEdit()->setFocus(Qt::OtherFocusReason);
	if (view()->isVisible())
		lineEdit()->grabKeyboard();
}


void FilterComboBox::releaseKeyboardGrab() {
	QLineEdit * edit = lineEdit();
	if (edit != nullptr && QWidget::keyboardGrabber() == edit)
		edit->releaseKeyboard();
}

} // namespace QtVela
