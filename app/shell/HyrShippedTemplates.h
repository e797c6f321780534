#ifndef HyrShippedTemplatesH
#define HyrShippedTemplatesH

#include <QString>

/*! The project templates shipped with the program (the folder "templates" of the resources
	folder): the welcome page lists the templates of the user's template folder, so a first start
	copies the shipped ones there.
*/
namespace HyrShippedTemplates {

/*! At the first start, that is while the user's template folder 'templateDir' does not exist:
	creates it and copies every project package (".h6pp") of 'shippedDir' with its preview image
	(the package name followed by ".png") into it. Once the folder exists nothing is copied, so
	that templates the user removed stay removed and none of the user's files is replaced.
	Nothing happens when 'shippedDir' holds no package. Failures (a folder that cannot be
	created, a file that cannot be copied) are written as error messages; the start goes on.
	Returns the number of packages copied.
*/
int copyAtFirstStart(const QString & shippedDir, const QString & templateDir);

} // namespace HyrShippedTemplates

#endif // HyrShippedTemplatesH
