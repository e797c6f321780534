#ifndef HyrRefusedTextsKeptH
#define HyrRefusedTextsKeptH

#include <QPointer>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

namespace QtVela {
	class ValidatingLineEdit;
}

/*! Keeps what the user typed into the fields of an option page while the page shows the
	project's settings again after another setting was stored or undone: a field that holds a
	text it refuses gets the text back, in the error colour, once the page has filled its fields
	(at the end of the scope), so that the start still holds back on it instead of running with
	the stored value the page put there. A project replaced as a whole (opened, reloaded) shows
	its own values in every field: nothing is kept then. GUI thread only.
*/
class HyrRefusedTextsKept {
public:
	/*! Notes the fields of 'page' that hold a refused text; none when 'keep' is false. */
	HyrRefusedTextsKept(QWidget * page, bool keep);
	/*! Puts the noted texts back, without the fields' signals. */
	~HyrRefusedTextsKept();

	HyrRefusedTextsKept(const HyrRefusedTextsKept &) = delete;
	HyrRefusedTextsKept & operator=(const HyrRefusedTextsKept &) = delete;

private:
	/*! The fields with the texts they refused. */
	std::vector<std::pair<QPointer<QtVela::ValidatingLineEdit>, QString> >	m_kept;
};

#endif // HyrRefusedTextsKeptH
