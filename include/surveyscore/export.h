#ifndef SURVEYSCORE_EXPORT_H
#define SURVEYSCORE_EXPORT_H

/* Marks the public surface; the library hides everything else. */
#define SURVEYSCORE_API __attribute__((visibility("default")))

#endif
