#!/usr/bin/env python3
"""Loads pages in Chromium at two widths and checks their layout. Usage: check_pages.py PAGE..."""
import html
import json
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

WIDTHS = (1280, 400)

# Each page sits in a frame, since a headless window cannot be as narrow as a phone.
CHECK = """<pre id="faults"></pre><script>
function faultsOf(frame) {
  const page = frame.contentDocument;
  if (!page?.querySelector("table")) return ["did not load"];
  const faults = [];
  const columns = row => [...row.cells].reduce((sum, cell) => sum + cell.colSpan, 0);
  for (const table of page.querySelectorAll("table")) {
    for (const row of table.rows) {
      if (columns(row) !== columns(table.tHead.rows[0]))
        faults.push(`row "${row.cells[0].textContent}" is not as wide as its heading`);
    }
  }
  const root = page.documentElement;
  if (root.scrollWidth > root.clientWidth) faults.push("scrolls sideways");
  return faults;
}
onload = () => {
  const frames = [...document.querySelectorAll("iframe")];
  const faults = frames.flatMap(f => faultsOf(f).map(fault => `${f.src} at ${f.width}: ${fault}`));
  document.getElementById("faults").textContent = JSON.stringify(faults);
};
</script>"""


def faults_in(pages):
    frames = "".join(f'<iframe width="{width}" src="{Path(page).resolve().as_uri()}"></iframe>'
                     for page in pages for width in WIDTHS)
    with tempfile.TemporaryDirectory(ignore_cleanup_errors=True) as folder:
        harness = Path(folder, "harness.html")
        harness.write_text(CHECK + frames)
        command = ["chromium", "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update",
                   "--disable-sync", "--allow-file-access-from-files",
                   f"--user-data-dir={folder}/profile", "--dump-dom", harness.as_uri()]
        if os.geteuid() == 0:
            command.append("--no-sandbox")
        dom = subprocess.run(command, capture_output=True, text=True, check=True, timeout=180).stdout
    return json.loads(html.unescape(re.search(r'<pre id="faults">(.*?)</pre>', dom)[1]))


if len(sys.argv) < 2:
    sys.exit(__doc__)
if faults := faults_in(sys.argv[1:]):
    sys.exit("\n".join(faults))
print(f"{len(sys.argv) - 1} pages are in order at {WIDTHS[0]} and {WIDTHS[1]} pixels")
