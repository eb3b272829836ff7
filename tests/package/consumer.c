/* Shows that the header is plain C, and that pkg-config finds the installed library. */
#include <surveyscore/surveyscore.h>

int main(void) {
  surveyscore_value engine;
  const uint32_t status = surveyscore_create("Pellin", &engine);
  surveyscore_release(&engine);
  return status == SURVEYSCORE_OK ? 0 : 1;
}
