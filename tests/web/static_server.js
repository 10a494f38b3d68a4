// A static web server for the page's folder on the loopback address, as
// any static host would serve it: files by their path below a folder of the
// site (kPrefix), nothing else, so that a request for the site's top
// (/favicon.ico, say) leaves the page's folder and is seen to.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const kPrefix = '/sorane/';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.js': 'text/javascript; charset=utf-8',
};

// Serves `folder` below /sorane/ on 127.0.0.1 at a free port; resolves to
// {origin, base: the folder's address, ending in "/", close}.
function serveFolder(folder) {
  const server = http.createServer((request, response) => {
    const where = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(folder, where.slice(kPrefix.length));
    if (!where.startsWith(kPrefix) || !file.startsWith(folder + path.sep) || !fs.existsSync(file) ||
        !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        origin: `http://127.0.0.1:${server.address().port}`,
        base: `http://127.0.0.1:${server.address().port}${kPrefix}`,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

module.exports = { serveFolder };
