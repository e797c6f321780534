#ifndef HyrPreferencesPageURLsH
#define HyrPreferencesPageURLsH

#include <QWidget>

namespace Ui {
	class HyrPreferencesPageURLs;
}

/*! The "URLs" tab of the preferences: lists the web addresses of the settings, one row per URL
	type, in English or German (German falls back to English where it has none). The page opens
	on the language the program runs in; the language choice acts at the next updateUi(); the
	table is read-only and nothing is stored.
*/
class HyrPreferencesPageURLs : public QWidget {
	Q_OBJECT
public:
	explicit HyrPreferencesPageURLs(QWidget * parent);
	~HyrPreferencesPageURLs() override;

	/*! Fills the table from the settings (a missing entry is created with empty addresses). */
	virtual void updateUi();
	/*! Stores nothing. */
	virtual bool storeConfig();

private:
	/*! The Designer form. Owned. */
	Ui::HyrPreferencesPageURLs *	m_ui;
};

#endif // HyrPreferencesPageURLsH
