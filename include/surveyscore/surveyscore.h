#ifndef SURVEYSCORE_H
#define SURVEYSCORE_H

/* The way in for any language that can call C: create objects and call their members by name.
 *
 * Classes. KestovaV2, Kestova, Dunmorev2, Dunmore and Pellin have the members that engines.hpp
 * describes; Kestovav2_Report, Kestova_Report, Dunmorev2_Report, Dunmore_Report and Pellin_Report
 * have those of reports.hpp. Dictionary has the methods Add(key, value), Exists(key), Remove(key),
 * RemoveAll() and Keys(i), and the properties Item(key) and Count. Names are compared exactly.
 *
 * Status. 0, or the number of an error, whose message is then the result's text. A call that is
 * refused for its names or arguments changes nothing. With a null `result` the call is refused and
 * there is no message.
 *
 * Ownership. Arguments are borrowed for the call. `result` is overwritten unread; what it then
 * holds belongs to the caller, who releases it. Objects may be released in any order: dictionaries
 * go by reference, and one lives for as long as a result or an engine holds it.
 *
 * Arguments. An Integer or Double property takes any number, or a text that reads as one; an
 * Integer is rounded, halves to even. What is no number gets error 13, and what does not fit 16
 * bits error 6. A Boolean property takes a Boolean, or a number as above, where 0 is false. Keys
 * and text properties take text only. A dictionary holds no objects.
 *
 * Text is bytes up to a NUL, passed through unchanged; the templates that we ship expect UTF-8.
 *
 * Threads. The library keeps no state outside its objects. An object, with the dictionaries that it
 * holds, serves one thread at a time; separate objects work on separate threads at once.
 */

#include <stddef.h>
#include <stdint.h>
#include <surveyscore/export.h>

#ifdef __cplusplus
extern "C" {
#endif

enum surveyscore_type {
  SURVEYSCORE_EMPTY = 0,
  SURVEYSCORE_NULL = 1,
  SURVEYSCORE_BOOLEAN = 2,
  SURVEYSCORE_INTEGER = 3, /* A whole number of 16 bits. */
  SURVEYSCORE_LONG = 4,    /* A whole number of 32 bits. */
  SURVEYSCORE_DOUBLE = 5,
  SURVEYSCORE_TEXT = 6,
  SURVEYSCORE_OBJECT = 7
};

enum surveyscore_kind {
  SURVEYSCORE_CALL = 0,  /* Calls a method. */
  SURVEYSCORE_READ = 1,  /* Reads a property. */
  SURVEYSCORE_ASSIGN = 2 /* Assigns a property: the new value is the last argument. */
};

enum surveyscore_status {
  SURVEYSCORE_OK = 0,
  SURVEYSCORE_INVALID_ARGUMENT = 5, /* A null pointer, or removing an absent key. */
  SURVEYSCORE_OVERFLOW = 6,
  SURVEYSCORE_OUT_OF_MEMORY = 7,
  SURVEYSCORE_SUBSCRIPT_OUT_OF_RANGE = 9,
  SURVEYSCORE_TYPE_MISMATCH = 13,
  SURVEYSCORE_INTERNAL = 51,
  SURVEYSCORE_WRITE_FAILED = 57,
  SURVEYSCORE_DISK_FULL = 61,
  SURVEYSCORE_UNKNOWN_CLASS = 429,
  SURVEYSCORE_UNKNOWN_MEMBER = 438,
  SURVEYSCORE_WRONG_CALL = 450, /* A wrong kind of access, or a wrong count of arguments. */
  SURVEYSCORE_DUPLICATE_KEY = 457
};
/* A template or its files are at fault. Too large for an enumerator in C. */
#define SURVEYSCORE_TEMPLATE 0x80040000u

typedef struct surveyscore_object surveyscore_object;

typedef struct {
  int32_t type;               /* A surveyscore_type. */
  double number;              /* Boolean (0 or 1), Integer, Long and Double. */
  const char* text;           /* Text. */
  surveyscore_object* object; /* Object. */
} surveyscore_value;

SURVEYSCORE_API uint32_t surveyscore_create(const char* class_name, surveyscore_value* result);

/* `kind` is a surveyscore_kind. `arguments` may be null when `count` is 0. */
SURVEYSCORE_API uint32_t surveyscore_invoke(surveyscore_object* object, const char* member,
                                            int32_t kind, const surveyscore_value* arguments,
                                            size_t count, surveyscore_value* result);

/* Frees what a result holds and leaves it Empty, so a second release is harmless, as is null. */
SURVEYSCORE_API void surveyscore_release(surveyscore_value* result);

/* Both give null past the end, and texts that last as long as the library is loaded. Members come
 * in interface order, one entry for each kind that a member has; `kind` may be null. */
SURVEYSCORE_API const char* surveyscore_class_name(size_t index);
SURVEYSCORE_API const char* surveyscore_member_name(const char* class_name, size_t index,
                                                    int32_t* kind);

#ifdef __cplusplus
}
#endif

#endif
