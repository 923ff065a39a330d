/*
 * Builds the controls that the side screens of the service area have in common, from positions and
 * sizes in twips. A derived screen calls these functions while it sets itself up; they make the
 * controls through the criar helpers and fill the member pointers they are given, so those members
 * are usable only after the call. No state is kept beyond those pointers, and no query is run.
 */
#include "TelaDeProcessos.h"

#include "platform/geometria.h"

#include "core/consultas.h"
#include "services/combos.h"
#include "services/consultas_gerais.h"

#include <QFrame>

using namespace plataforma::ui;

namespace service {

void TelaDeProcessos::criarQuadroProcessos(const QString& nome, const QString& titulo, int esquerda, int topo,
                                           std::initializer_list<std::pair<Rotulo**, const char*>> outrosRotulos)
{
    // The right edge stays at 11760 wherever the frame starts: from 120 the width is 11760 - 120 =
    // 11640.
    FRAOPCAO = criar<Moldura>(nome, esquerda, topo, 11760 - esquerda, 1080);
    FRAOPCAO->setTitle(titulo);
    CMBSEL = criar<Combo>("CMBSEL", 120, 300, 4800, 330, FRAOPCAO);
    CMBOPCAO = criar<Combo>("CMBOPCAO", 5040, 300, 4800, 330, FRAOPCAO);
    CMBOPCAO->hide();
    LBLSELECAO = criar<Rotulo>("LBLSELECAO", 120, 720, 4800, 285, FRAOPCAO);
    // the help runs over two lines where its place cannot hold it on one
    LBLAJUDA = criar<Rotulo>("LBLAJUDA", 5040, 660, 6480, 400, FRAOPCAO);
    LBLAJUDA->setWordWrap(true);
    ocultos(FRAOPCAO, {{&LBLPROCESSO, "LBLPROCESSO"}, {&LBLCFS, "LBLCFS"}, {&LBLPRC, "LBLPRC"}, {&LBLPSE, "LBLPSE"}});
    for (auto [membro, nomeRotulo] : outrosRotulos) {
        // Made even when membro is null: the label then exists under its name in the frame and no
        // member points to it.
        Rotulo* r = criarOculto<Rotulo>(QString::fromLatin1(nomeRotulo), FRAOPCAO);
        if (membro) *membro = r;
    }
}

QList<Botao*> TelaDeProcessos::criarBotoes(std::initializer_list<BotaoLinha> botoes, int esquerda, int topo)
{
    return filaDeBotoes(nullptr, {esquerda, topo, 1000, 1000, 1060}, botoes);
}

void TelaDeProcessos::criarReguaSobBotoes(const char* nome)
{
    // The width is read once, here, so the window must already have its size. A row of buttons at
    // the default top of 60 ends at 1060, which 1080 clears.
    criar<QFrame>(QString::fromLatin1(nome), 0, 1080, Width(*this), 30)->setFrameShape(QFrame::HLine);
}

void TelaDeProcessos::linha(QWidget* pai, int topo, std::initializer_list<RotuloLinha> rotulos)
{
    for (const RotuloLinha& r : rotulos) {
        Rotulo* c = criar<Rotulo>(QString::fromLatin1(r.nome), r.esquerda, topo, r.largura, 285, pai);
        if (r.texto) c->setText(QString::fromUtf8(r.texto));
        if (r.membro) *r.membro = c;
    }
}

void TelaDeProcessos::criarLinhasInformacao(QWidget* pai, Rotulo*& titulo, const QString& legenda,
                                            const QStringList& linhas, const QString& prefixoNomes, int primeiroIndice)
{
    titulo = criar<Rotulo>("LBLMDADOS", 240, 300, 10000, 285, pai);
    titulo->setText(legenda);
    int topo = 720;
    int i = primeiroIndice;
    for (const QString& linha : linhas) {
        // Prefix LBLINFO from index 0 names LBLINFO0, LBLINFO1; a prefix ending in an open bracket
        // gets it closed, as in LBLINFO(0). The tops run 720, 1140, 1560, which leaves 20 twips
        // between rows 400 high.
        Rotulo* r = criar<Rotulo>(
            prefixoNomes + (prefixoNomes.endsWith('(') ? QString::number(i++) + ")" : QString::number(i++)), 240, topo,
            std::min(11000, Width(*pai) - 360), 400, pai);
        // a line longer than the frame's width runs over two
        r->setWordWrap(true);
        r->setText(linha);
        topo += 420;
    }
}

QStringList linhasPendenciaFiscal()
{
    return {QStringLiteral("1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE "
                           "DEVOLUÇÃO FISCAL"),
            QStringLiteral("2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS "
                           "ITEMS ENVIADOS E OS ITEMS PENDENTE"),
            QStringLiteral("3-CONSULTA DETALHADA POR PERIODO DE TEMPO"),
            QStringLiteral("3-CONSULTA DETALHADA POR PERIODO DE TEMPO")};
}

}  // namespace service
