#ifndef QtVela_FileDialogLocaleH
#define QtVela_FileDialogLocaleH

#include <QObject>
#include <QStyledItemDelegate>

#include "QtVela_Export.h"

namespace QtVela {

/*! Sizes and dates of the file dialogs in the program's language: Qt's own file dialog (the one
	the program uses without a native dialog of the desktop) writes the sizes and modification
	dates of its detail view in the system's locale, which under a "C" locale is English
	("0 bytes", "31 Dec 2025 10:00:00") whatever language the program speaks. While an object of
	this class lives, every such dialog the application shows writes them in the default locale
	(QLocale(), which the language handler sets to the program's language), the dates in its
	short format, with the delegate Delegate in both columns.

	The object filters the events of the application: it works for the dialogs that the static
	QFileDialog functions make as well. GUI thread only.
*/
class QTVELA_EXPORT FileDialogLocale : public QObject {
	Q_OBJECT
public:
	/*! The columns of the detail view that hold the sizes and the modification dates. */
	static const int SIZE_COLUMN = 1;
	static const int DATE_COLUMN = 3;

	/*! Draws the size or the modification date of a file of a file system model in the default
		locale.
	*/
	class QTVELA_EXPORT Delegate : public QStyledItemDelegate {
	public:
		explicit Delegate(QObject * parent);
		/*! The text shown for the index: in the size column the size of a file ("1,46 KiB"), in
			the date column the modification time of a file or folder in the short format
			("31.12.25 10:00"); the model's text for anything else (the size of a folder, an
			index without an existing file).
		*/
		QString text(const QModelIndex & index) const;

	protected:
		void initStyleOption(QStyleOptionViewItem * option, const QModelIndex & index) const override;
	};

	/*! Installs the filter on the application; it goes with 'parent'. */
	explicit FileDialogLocale(QObject * parent);
	~FileDialogLocale() override;

protected:
	bool eventFilter(QObject * watched, QEvent * event) override;
};

} // namespace QtVela

#endif // QtVela_FileDialogLocaleH
