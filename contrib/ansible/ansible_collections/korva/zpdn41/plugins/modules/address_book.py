#!/usr/bin/python3
# -*- coding: utf-8 -*-
"""The Printer Address Book of a ZP-DN41 device, kept equal to a book file by abe-cli."""

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r"""
---
module: address_book
short_description: Make the Printer Address Book of a ZP-DN41 device equal to a book file
description:
  - Runs C(abe-cli apply DEVICE FILE --json) on the controller. The device is read first; when it
    already holds the book nothing is written. Before a change, the device's book is kept as a
    backup file.
  - Use with C(connection: local); the module talks to the device over the network itself.
version_added: "1.0.0"
options:
  device:
    description: The device's address (IPv4, IPv6 in brackets, host name; optionally with :PORT) or C(usb).
    type: str
    required: true
  src:
    description: The book file, a backup written by C(abe-cli read) or by the editor.
    type: path
    required: true
  password_file:
    description: File whose first line is the device password; it must be readable by its owner only.
    type: path
  password_env:
    description: Name of an environment variable of the controller that holds the device password.
    type: str
  backup_dir:
    description: Where the device's book is kept before it is changed.
    type: path
  executable:
    description: The abe-cli program; default the environment variable ABE_CLI, else abe-cli on PATH.
    type: path
notes:
  - Supports check mode (nothing is written) and diff mode (entries and groups before and after).
  - The password is never passed on a command line.
author:
  - Address Book Editor developers
"""

EXAMPLES = r"""
- name: The office book on every printer
  korva.zpdn41.address_book:
    device: "{{ abe_address | default(inventory_hostname) }}"
    src: /srv/printers/office.sbk
    password_file: "{{ abe_password_file | default(omit) }}"
"""

RETURN = r"""
differences:
  description: Per kind (fax, faxGroup, email, emailGroup, server, emailMessage) the IDs added, changed and removed.
  returned: success
  type: dict
changes:
  description: Every record added, changed or removed, with the fields that change.
  returned: success
  type: list
backup_file:
  description: The backup of the device's book taken before the change.
  returned: changed and not check mode
  type: str
cli:
  description: The whole JSON result of abe-cli.
  returned: always
  type: dict
"""

import json
import os

from ansible.module_utils.basic import AnsibleModule


def main():
    module = AnsibleModule(
        argument_spec=dict(
            device=dict(type="str", required=True),
            src=dict(type="path", required=True),
            password_file=dict(type="path"),
            password_env=dict(type="str", no_log=False),
            backup_dir=dict(type="path"),
            executable=dict(type="path"),
        ),
        mutually_exclusive=[["password_file", "password_env"]],
        supports_check_mode=True,
    )
    p = module.params
    executable = p["executable"] or os.environ.get("ABE_CLI") or module.get_bin_path("abe-cli", required=True)

    cmd = [executable, "apply", p["device"], p["src"], "--json"]
    if module.check_mode:
        cmd.append("--check")
    if module._diff:
        cmd.append("--diff")
    if p["password_file"]:
        cmd += ["--password-file", p["password_file"]]
    if p["password_env"]:
        cmd += ["--password-env", p["password_env"]]
    if p["backup_dir"]:
        cmd += ["--backup-dir", p["backup_dir"]]

    rc, out, err = module.run_command(cmd)
    try:
        result = json.loads(out)
    except ValueError:
        module.fail_json(msg="abe-cli gave no result: %s" % (err.strip() or out.strip()), rc=rc, cmd=cmd)

    # abe-cli: 0 unchanged, 2 changed (or would change in check mode), 1 failed.
    if rc not in (0, 2) or result.get("failed"):
        module.fail_json(msg=result.get("msg") or err.strip(), rc=rc, cli=result)

    response = dict(
        changed=rc == 2,
        msg=result.get("msg", ""),
        differences=result.get("differences", {}),
        changes=result.get("changes", []),
        cli=result,
    )
    if result.get("backup"):
        response["backup_file"] = result["backup"]
    if module._diff and "diff" in result:
        response["diff"] = dict(
            before_header="%s (device)" % p["device"],
            after_header=p["src"],
            before=result["diff"].get("before", ""),
            after=result["diff"].get("after", ""),
        )
    module.exit_json(**response)


if __name__ == "__main__":
    main()
