#!/usr/bin/env bash
# Real CUPS: starts a cupsd of its own with a raw queue whose backend saves every job as its own
# file (private_cupsd.sh), runs print-all of a two-pick-up property to that queue and checks that
# exactly one PDF per pick-up arrived, in order, each a one-page PDF with its pick-up's name as
# title and on the page, and every text the program drew on it.
#
#   run_cups_print.sh CUPS_PRINT_ALL_EXECUTABLE
#
# Exits 77 (skipped) where a private cupsd cannot run: not root, or CUPS / poppler missing.
set -euo pipefail

exe="${1:?usage: run_cups_print.sh CUPS_PRINT_ALL_EXECUTABLE}"
queue="mirvak-pdf"
job_timeout=60

source "$(dirname "$(readlink -f "$0")")/private_cupsd.sh"
for tool in pdfinfo pdftotext; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/deps installs it)"
done
start_private_cupsd "$queue"

timeout 120 "$exe" "$queue" "$dir/jobs.txt" || fail "print-all to $queue failed"

for ((i = 0; i < job_timeout * 10; i++)); do
    [[ -z "$(lpstat -o "$queue" 2>/dev/null)" ]] && break
    sleep 0.1
done
[[ -z "$(lpstat -o "$queue")" ]] || fail "jobs still queued after ${job_timeout}s: $(lpstat -o "$queue")"

# What a page says with every kind of blank taken out (pdftotext gives U+3000 as a space).
squeeze() { LC_ALL=C sed 's/\xe3\x80\x80//g' | LC_ALL=C tr -d ' \t\n\f'; }

# jobs.txt: per job handed to the queue, its title and the texts of its page in drawing order.
mapfile -t jobs <"$dir/jobs.txt"
mapfile -t pdfs < <(find "$dir/out" -type f | sort)
((${#jobs[@]} == 2)) || fail "the program handed ${#jobs[@]} jobs, not 2"
((${#pdfs[@]} == ${#jobs[@]})) ||
    fail "${#pdfs[@]} files arrived for ${#jobs[@]} pick-ups: $(ls -A "$dir/out")"
for i in "${!pdfs[@]}"; do
    pdf="${pdfs[$i]}" file="$(basename "${pdfs[$i]}")"
    name="${jobs[$i]%%$'\t'*}"
    [[ "$(head -c 5 "$pdf")" == "%PDF-" ]] || fail "$file is not a PDF: $(head -c 16 "$pdf" | tr -c '[:print:]' .)"
    pages="$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')"
    title="$(pdfinfo "$pdf" | sed -n 's/^Title: *//p')"
    text="$(pdftotext -raw "$pdf" - | squeeze)"
    [[ "$pages" == 1 ]] || fail "$file has $pages pages"
    [[ "$title" == "$name" ]] || fail "$file has the title '$title', not '$name'"
    [[ "$text" == *"《$name》"* ]] || fail "$file does not name its pick-up '$name'"
    [[ "$text" == "$(cut -f2- <<<"${jobs[$i]}" | squeeze)" ]] ||
        fail "$file does not hold the texts of the page of '$name'"
    echo "$file: PDF, $pages page, title '$name', every text of the pick-up's page"
done
echo "PASS: ${#pdfs[@]} PDFs for ${#jobs[@]} pick-ups"
